/*
 * Answers the entity's `DealDamage` attempts by finding a target and handing it the hit.
 */
#include "fps/core/damage/entity_damage_dealer.h"

#include "engine/prelude.h"
#include "fps/core/entity/entity.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EntityDamageDealer);

void EntityDamageDealer::OnFirstFrame() {
  Entity()->DealDamage.SetTryer(this,
                                [this](DamageInfo info, Ref<IDamageable> target) { return DealDamage(info, target); });
}

bool EntityDamageDealer::DealDamage(DamageInfo info, Ref<IDamageable> target) {
  // A target passed in wins; the hit object is searched only without one.
  if (!target && info.HitObject) target = info.HitObject->GetComponent<IDamageable>();
  if (!target) return false;
  // The swapped argument order selects the other overload, which delivers the hit.
  DealDamage(target, info);
  return true;
}

void EntityDamageDealer::DealDamage(Ref<IDamageable> target, DamageInfo info) { target->TakeDamage(info); }

}  // namespace Brackfell
