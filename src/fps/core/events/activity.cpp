#include "fps/core/events/activity.h"

#include <algorithm>

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

namespace {

bool AnyAlive(const std::vector<TryerDelegate>& tryers) {
  return std::ranges::any_of(tryers, [](const TryerDelegate& tryer) { return static_cast<bool>(tryer); });
}

}  // namespace

bool Activity::TryStart(bool bypassState) {
  if (m_Active && !bypassState) return false;
  if (!AnyAlive(m_StartTryers)) {
    Log::Warning(
        "[Activity] - You tried to start an activity which has no tryer (if no one checks if the activity can start, "
        "it won't start).");
    return false;
  }
  if (!CallStartApprovers()) return false;
  Enter(true);
  return true;
}

bool Activity::TryStop() {
  if (!m_Active || !AnyAlive(m_StopTryers) || !CallStopApprovers()) return false;
  Enter(false);
  return true;
}

void Activity::ForceStart() {
  if (!m_Active) Enter(true);
}

void Activity::ForceStop() {
  if (m_Active) Enter(false);
}

void Activity::RemoveTryers(const Object* owner) {
  const auto is_owned = [owner](const TryerDelegate& tryer) { return tryer.IsOwnedBy(owner); };
  std::erase_if(m_StartTryers, is_owned);
  std::erase_if(m_StopTryers, is_owned);
}

bool Activity::AllApprove(std::vector<TryerDelegate> tryers) {
  return std::ranges::all_of(tryers, [](const TryerDelegate& tryer) { return !tryer || tryer(); });
}

void Activity::Enter(bool active) {
  m_Active = active;
  const Event<>& callbacks = active ? m_StartCallbacks : m_StopCallbacks;
  if (!callbacks.HasListeners()) return;
  callbacks.Invoke();
  (active ? last_start_time : last_end_time) = Time::Now();
}

}  // namespace Brackfell
