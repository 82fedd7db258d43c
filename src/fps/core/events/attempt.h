#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace Brackfell {

/// A request that one approver grants or refuses. With no approver, `Attempt<>` is granted and all others are refused.
template <class... Args>
class Attempt {
 public:
  using GenericTryerDelegate = engine::Delegate<bool(Args...)>;

  void SetTryer(auto... tryer) { m_Tryer = GenericTryerDelegate(std::move(tryer)...); }
  void AddListener(auto... listener) { m_Listeners.Add(std::move(listener)...); }
  void RemoveListener(auto... listener) { m_Listeners.Remove(listener...); }

  /// The listeners hear of it after the approver has acted.
  bool Try(Args... args) {
    const bool granted = m_Tryer ? m_Tryer(args...) : sizeof...(Args) == 0;
    if (granted && m_Listeners.HasListeners()) {
      m_Listeners.Invoke(args...);
      m_LastExecutionTime = engine::Time::Now();
    }
    return granted;
  }

  /// Game time of the last granted request that anybody listened to.
  float LastExecutionTime() const { return m_LastExecutionTime; }

 private:
  GenericTryerDelegate m_Tryer;
  engine::Event<Args...> m_Listeners;
  float m_LastExecutionTime = 0;
};

}  // namespace Brackfell
