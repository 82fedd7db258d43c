#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace Brackfell {

/// A notification. Only the plain form notes when it was sent.
template <class... Args>
class Message {
 public:
  void AddListener(auto... listener) { m_Callbacks.Add(std::move(listener)...); }
  void RemoveListener(auto... listener) { m_Callbacks.Remove(listener...); }

  void Send(Args... args) {
    if (!m_Callbacks.HasListeners()) return;
    if constexpr (sizeof...(Args) == 0) m_CallTime = engine::Time::Now();
    m_Callbacks.Invoke(args...);
  }

  /// Game time at which it was last sent to anybody.
  float LastCallTime() const requires(sizeof...(Args) == 0) { return m_CallTime; }

 private:
  engine::Event<Args...> m_Callbacks;
  float m_CallTime = 0;
};

}  // namespace Brackfell
