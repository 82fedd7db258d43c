/*
 * Holds back feedback that would come too often or after death. A subclass asks for a turn before
 * it shows a landing or a cry, and the two timers run down in the late frame.
 */
#include "scenes/enemies/feedback/character_feedback.h"

#include "engine/prelude.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/util.h"

namespace Mirelock {
namespace {

constexpr float kLandWait = 0.4F;  ///< Seconds.
constexpr float kHurtWait = 0.5F;

}  // namespace

void CharacterFeedback::Describe(engine::Type<CharacterFeedback>& type) {
  type.Field("BigDamageThreshold", &CharacterFeedback::BigDamageThreshold);
  type.Method("OnBlock", &CharacterFeedback::OnBlock);
  type.Method("OnTakenHit", &CharacterFeedback::OnTakenHit);
}

bool CharacterFeedback::IsAlive() const { return _motor->IsAlive; }

bool CharacterFeedback::TakeLandTurn() { return TakeTurn(_fallSoundTimer, kLandWait); }

bool CharacterFeedback::TakeHurtTurn() { return TakeTurn(_hurtSoundTimer, kHurtWait); }

void CharacterFeedback::OnCreated() { _motor = GetComponent<CharacterMotor>(); }

void CharacterFeedback::OnLateFrame() {
  Util::CountDown(_hurtSoundTimer);
  Util::CountDown(_fallSoundTimer);
}

bool CharacterFeedback::TakeTurn(float& timer, float wait) const {
  if (!IsAlive() || timer > 0) return false;
  timer = wait;
  return true;
}

}  // namespace Mirelock
