#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

/// The bytes of a pointer to a member, so that members of any class can be stored and compared alike.
class MemberPointer {
 public:
  MemberPointer() = default;
  template <class Pointer>
  explicit MemberPointer(Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(bytes_));
    std::memcpy(bytes_.data(), &pointer, sizeof(Pointer));
  }

  template <class Pointer>
  Pointer As() const {
    Pointer pointer;
    std::memcpy(&pointer, bytes_.data(), sizeof(Pointer));
    return pointer;
  }

  bool operator==(const MemberPointer&) const = default;

 private:
  std::array<std::byte, 2 * sizeof(void*)> bytes_{};
};

template <class Signature>
class Delegate;

/// One callback, optionally tied to the object that it uses: it is false once that owner is destroyed.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}
  /// A callback that needs no object to stay alive.
  template <class Function>
  requires(!std::is_same_v<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
      Delegate(Function function)
      : function_(std::move(function)) {}
  /// A method of `owner`, or any callable that is valid as long as `owner` is.
  template <class Owner, class Function>
  Delegate(Owner* owner, Function function) : owner_(owner->GetHandle()) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      method_ = MemberPointer(function);
      function_ = [owner, function](Args... args) { return (owner->*function)(std::forward<Args>(args)...); };
    } else {
      function_ = std::move(function);
    }
  }

  explicit operator bool() const { return function_ && (owner_.InstanceId() == 0 || owner_); }
  Result operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

  bool IsOwnedBy(const Object* owner) const { return owner_ == owner->GetHandle(); }
  bool Is(const Object* owner, MemberPointer method) const { return IsOwnedBy(owner) && method_ == method; }

 private:
  std::function<Result(Args...)> function_;
  Handle owner_;
  MemberPointer method_;
};

}  // namespace engine
