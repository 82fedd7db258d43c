/*
 * Looks up the actor and the motor at creation; IsAlive counts a missing one as dead, so callers
 * test it before using either.
 */
#include "scenes/enemies/mind/ai_base.h"

#include "engine/core/time.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"

namespace Mirelock {

void AIBase::OnCreated() {
  _actor = GetComponent<Actor>();
  _motor = GetComponent<CharacterMotor>();
}

bool AIBase::IsAlive() const { return _actor && _actor->IsAlive() && _motor && _motor->IsAlive; }

float AIBase::Now() { return engine::Time::SinceSceneLoad(); }

}  // namespace Mirelock
