#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Brackfell {

/// Grants or refuses a request.
using TryerDelegate = engine::Delegate<bool()>;

/// A state that is started and stopped, if its approvers agree.
class Activity {
 public:
  bool Active() const { return m_Active; }
  /// Game time of the last start, and stop, that anybody listened to.
  float LastStartTime() const { return last_start_time; }
  float LastEndTime() const { return last_end_time; }

  /// Refused with no approver, and while active unless `bypassState`.
  bool TryStart(bool bypassState = false);
  bool TryStop();
  /// These two ask nobody, and do nothing if the state is already so.
  void ForceStart();
  void ForceStop();

  /// Replaces all approvers by this one.
  void SetStartTryer(auto... tryer) { m_StartTryers = {TryerDelegate(std::move(tryer)...)}; }
  void SetStopTryer(auto... tryer) { m_StopTryers = {TryerDelegate(std::move(tryer)...)}; }
  void AddStartTryer(auto... tryer) { m_StartTryers.emplace_back(std::move(tryer)...); }
  void AddStopTryer(auto... tryer) { m_StopTryers.emplace_back(std::move(tryer)...); }
  /// Withdraws the start and stop approvers of `owner`.
  void RemoveTryers(const engine::Object* owner);
  bool CallStartApprovers() const { return AllApprove(m_StartTryers); }
  bool CallStopApprovers() const { return AllApprove(m_StopTryers); }

  void AddStartListener(auto... listener) { m_StartCallbacks.Add(std::move(listener)...); }
  void AddStopListener(auto... listener) { m_StopCallbacks.Add(std::move(listener)...); }
  void RemoveStartListener(auto... listener) { m_StartCallbacks.Remove(listener...); }
  void RemoveStopListener(auto... listener) { m_StopCallbacks.Remove(listener...); }

 private:
  /// Takes a copy, because an approver may change the list.
  static bool AllApprove(std::vector<TryerDelegate> tryers);
  void Enter(bool active);

  std::vector<TryerDelegate> m_StartTryers;
  std::vector<TryerDelegate> m_StopTryers;
  engine::Event<> m_StartCallbacks;
  engine::Event<> m_StopCallbacks;
  bool m_Active = false;
  float last_start_time = 0;
  float last_end_time = 0;
};

}  // namespace Brackfell
