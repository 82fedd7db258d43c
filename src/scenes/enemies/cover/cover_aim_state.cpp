/*
 * Steps a gun from lowered through rising to aiming and back, on a timer that Update runs down.
 * Requests only set the step, the time and the wish to leave; the timed changes happen in Update
 * once the time is up.
 */
#include "scenes/enemies/cover/cover_aim_state.h"

#include <algorithm>

#include "scenes/enemies/util.h"

namespace Mirelock {
namespace {

constexpr float kRiseTime = 0.2F;  ///< Seconds.
constexpr float kHoldTime = 0.15F;
constexpr float kUntilTold = 10000;

}  // namespace

void CoverAimState::CoverAim() {
  if (Step == AimStep::None) *this = {AimStep::Enter, kRiseTime};
  // A wait for a step that was never taken must not last.
  TimeLeftForNextStep = std::min(TimeLeftForNextStep, kRiseTime);
  LeaveAfterAiming = false;
}

void CoverAimState::WaitAim() {
  if (Step == AimStep::None) *this = {AimStep::Enter, kUntilTold};
  LeaveAfterAiming = false;
}

void CoverAimState::FreeAim() { *this = {AimStep::Aiming, kHoldTime}; }

void CoverAimState::Leave() {
  if (Step == AimStep::None || LeaveAfterAiming) return;
  // A gun still rising is not lowered at once: it reaches Aiming first, is held for 0.15 seconds
  // and then leaves.
  TimeLeftForNextStep = IsAiming() ? kHoldTime : std::min(TimeLeftForNextStep, kRiseTime);
  LeaveAfterAiming = true;
}

void CoverAimState::Update() {
  Util::CountDown(TimeLeftForNextStep);
  if (TimeLeftForNextStep > 0) return;
  if (Step == AimStep::Enter) {
    Step = AimStep::Aiming;
    TimeLeftForNextStep = kHoldTime;
  } else if (LeaveAfterAiming) {
    ImmediateLeave();
  }
}

}  // namespace Mirelock
