#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/delegate.h"

namespace engine {

struct MethodInfo;

/// A call that content attaches to an event.
struct Binding {
  Handle target;
  const MethodInfo* method = nullptr;
  Literal argument;  ///< When there is none, the method gets the event's own.
};

/// The authored half of an `Event`.
class EventBindings {
 public:
  std::vector<Binding> bindings;

 protected:
  void CallBindings(Argument argument) const;
  bool HasLiveBinding() const;
};

/// A list of callbacks. They are called in order over a snapshot, after the authored bindings; the same one may be
/// added twice; those whose owner is destroyed are skipped. A copy of an event has the bindings and none of the
/// listeners.
template <class... Args>
class Event : public EventBindings {
 public:
  using Listener = Delegate<void(Args...)>;

  Event() = default;
  Event(const Event& other) : EventBindings(other) {}
  Event(Event&&) noexcept = default;
  Event& operator=(const Event& other) {
    if (this != &other) bindings = other.bindings;
    return *this;
  }
  Event& operator=(Event&&) noexcept = default;

  /// `Add(this, &Door::OnUse)` or `Add(this, [this] { ... })`.
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }
  void Add(Listener listener) {
    Listeners& listeners = Edit();
    std::erase_if(listeners, [](const Listener& old) { return !old; });
    listeners.push_back(std::move(listener));
  }

  /// Removes the last listener that was added with this owner and method.
  template <class Method>
  void Remove(const Object* owner, Method method) {
    Listeners& listeners = Edit();
    for (size_t i = listeners.size(); i-- > 0;) {
      if (!listeners[i].Is(owner, MemberPointer(method))) continue;
      listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  /// Removes every listener of this owner.
  void Remove(const Object* owner) {
    std::erase_if(Edit(), [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
  }
  /// Removes all listeners that code has added. Authored bindings stay.
  void RemoveAll() { listeners_.reset(); }

  bool HasListeners() const {
    if (listeners_) {
      for (const Listener& listener : *listeners_) {
        if (listener) return true;
      }
    }
    return HasLiveBinding();
  }

  void Invoke(Args... args) const {
    const std::shared_ptr<const Listeners> snapshot = listeners_;
    if (!bindings.empty()) CallBindings(SoleArgument(args...));
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (listener) listener(args...);
    }
  }

 private:
  using Listeners = std::vector<Listener>;

  template <class... Values>
  static Argument SoleArgument(const Values&... values) {
    if constexpr (sizeof...(Values) == 1 &&
                  ((std::is_arithmetic_v<Values> || std::is_same_v<Values, std::string>)&&...)) {
      return Argument(values...);
    } else {
      return {};
    }
  }

  /// The list, copied first if a running `Invoke` shares it.
  Listeners& Edit() {
    if (listeners_.use_count() != 1) listeners_ = std::make_shared<Listeners>(listeners_ ? *listeners_ : Listeners());
    return *listeners_;
  }

  std::shared_ptr<Listeners> listeners_;
};

}  // namespace engine
