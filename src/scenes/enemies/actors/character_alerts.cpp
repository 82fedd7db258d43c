/*
 * Turns messages and listener calls on a character or a struck object into noises for
 * Alerts::Broadcast. Shouts and body noises start at the component's own position and name the
 * actor beside it as their direct source. A struck object instead names its attacker. Only shouts
 * and footsteps have conditions of their own here; a range of 0 is dropped by Broadcast.
 */
#include "scenes/enemies/actors/character_alerts.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/actors/alerts.h"
#include "scenes/enemies/body/character_motor.h"

using namespace engine;

namespace Mirelock {

ENGINE_REGISTER(AIAlerts);
ENGINE_REGISTER(CharacterAlerts);
ENGINE_REGISTER(HitAlerts);

void AIAlerts::Describe(Type<AIAlerts>& type) {
  type.Field("Alert", &AIAlerts::Alert);
  type.Field("Fear", &AIAlerts::Fear);
  type.Field("CopCall", &AIAlerts::CopCall);
  type.Field("BackupCall", &AIAlerts::BackupCall);
  type.Field("CoverSwitch", &AIAlerts::CoverSwitch);
  type.Field("Assault", &AIAlerts::Assault);
  // Each message is bound to its field at compile time, but the range is read when the message
  // arrives, so later edits to the field count.
  type.Method("OnAlerted", &AIAlerts::ShoutFor<&AIAlerts::Alert>);
  type.Method("OnScared", &AIAlerts::ShoutFor<&AIAlerts::Fear>);
  type.Method("OnCopCall", &AIAlerts::ShoutFor<&AIAlerts::CopCall>);
  type.Method("OnBackupCall", &AIAlerts::ShoutFor<&AIAlerts::BackupCall>);
  type.Method("OnCoverSwitch", &AIAlerts::ShoutFor<&AIAlerts::CoverSwitch>);
  type.Method("OnAssaultStart", &AIAlerts::ShoutFor<&AIAlerts::Assault>);
}

void AIAlerts::Shout(float range) const {
  const Ref<Actor> actor = GetComponent<Actor>();
  // The dead do not shout, and neither does an object without an actor.
  if (actor && actor->IsAlive()) Alerts::Broadcast(Position(), range, false, actor, true);
}

void CharacterAlerts::Describe(Type<CharacterAlerts>& type) {
  type.Field("Step", &CharacterAlerts::Step);
  type.Field("Hurt", &CharacterAlerts::Hurt);
  type.Field("Death", &CharacterAlerts::Death);
  type.Field("Jump", &CharacterAlerts::Jump);
  type.Field("Land", &CharacterAlerts::Land);
  type.Field("Resurrect", &CharacterAlerts::Resurrect);
  type.Method("OnHit", &CharacterAlerts::OnHit);
}

void CharacterAlerts::OnFootstep(Vec3 /*position*/) {
  const Ref<CharacterMotor> motor = GetComponent<CharacterMotor>();
  // Crouching or being in cover silences steps. Without a motor neither can be known, so the step
  // is heard.
  if (!motor || (!motor->IsCrouching() && !motor->IsInCover())) Raise(Step, false);
}

void CharacterAlerts::Raise(float range, bool isHostile) const {
  // There is no check for life here, unlike in Shout, because the noise of dying goes through this
  // method too.
  Alerts::Broadcast(Position(), range, isHostile, GetComponent<Actor>(), true);
}

void HitAlerts::Describe(Type<HitAlerts>& type) {
  type.Field("Range", &HitAlerts::Range);
  type.Method("OnHit", &HitAlerts::OnHit);
}

void HitAlerts::OnHit(const Hit& hit) {
  // The noise lies at the point of impact while the source is the attacker, who may stand far off,
  // hence the false for a direct noise.
  Alerts::Broadcast(hit.Position, Range, true, Actors::Get(hit.Attacker), false);
}

}  // namespace Mirelock
