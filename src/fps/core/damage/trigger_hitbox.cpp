/*
 * Passes each hit on unchanged through two events, first the whole `DamageInfo`, then its delta
 * alone, for listeners that need just the number.
 */
#include "fps/core/damage/trigger_hitbox.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(TriggerHitbox);

void TriggerHitbox::Describe(Type<TriggerHitbox>& type) {
  type.Field("m_OnDamageEvent", &TriggerHitbox::m_OnDamageEvent);
  type.Field("m_OnSimpleDamageEvent", &TriggerHitbox::m_OnSimpleDamageEvent);
}

void TriggerHitbox::TakeDamage(DamageInfo info) {
  m_OnDamageEvent.Invoke(info);
  m_OnSimpleDamageEvent.Invoke(info.Delta);
}

}  // namespace Brackfell
