#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/core/event.h"

namespace Brackfell {

/// A value that tells its listeners when it changes.
template <class T>
class Value {
 public:
  /// May rewrite every value that is set, before any listener sees it.
  using Filter = std::function<T(const T& previousValue, const T& newValue)>;

  Value() = default;
  explicit Value(T initialValue) : m_CurrentValue(initialValue), m_PreviousValue(initialValue) {}

  const T& Get() const { return m_CurrentValue; }
  const T& Val() const { return m_CurrentValue; }
  /// What it held before the last `Set`, whether or not that changed it.
  const T& GetPreviousValue() const { return m_PreviousValue; }
  const T& PrevVal() const { return m_PreviousValue; }
  /// An empty reference is nothing, not even another empty one.
  bool Is(const T& value) const {
    if constexpr (requires { m_CurrentValue.operator->(); }) {
      if (!m_CurrentValue) return false;
    }
    return AreEqual(m_CurrentValue, value);
  }

  void Set(T value) {
    SetAndDontUpdate(std::move(value));
    if (!AreEqual(m_PreviousValue, m_CurrentValue)) m_Set.Invoke(m_CurrentValue);
  }
  void SetAndForceUpdate(T value) {
    SetAndDontUpdate(std::move(value));
    m_Set.Invoke(m_CurrentValue);
  }
  void SetAndDontUpdate(T value) {
    m_PreviousValue = m_CurrentValue;
    m_CurrentValue = m_Filter ? m_Filter(m_PreviousValue, value) : std::move(value);
  }
  void SetFilter(Filter filter) { m_Filter = std::move(filter); }

  /// Here and in the other event classes, listeners are given as to an `engine::Event`: `(this, &Hud::OnHealth)`.
  void AddChangeListener(auto... listener) { m_Set.Add(std::move(listener)...); }
  void RemoveChangeListener(auto... listener) { m_Set.Remove(listener...); }

 private:
  static bool AreEqual(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(a) && std::isnan(b)) return true;
    }
    return a == b;
  }

  engine::Event<T> m_Set;
  Filter m_Filter;
  T m_CurrentValue{};
  T m_PreviousValue{};
};

}  // namespace Brackfell
