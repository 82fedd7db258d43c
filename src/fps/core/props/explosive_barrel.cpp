/*
 * Adds each hit's Delta to the health, so damage has to arrive as a negative number, and explodes
 * once nothing is left.
 */
#include "fps/core/props/explosive_barrel.h"

#include "engine/prelude.h"
#include "fps/core/projectiles/damage_dealer_object.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(ExplosiveBarrel);

void ExplosiveBarrel::Describe(Type<ExplosiveBarrel>& type) {
  type.Field("m_Health", &ExplosiveBarrel::m_Health);
  type.Field("m_Explosion", &ExplosiveBarrel::m_Explosion).Required();
}

void ExplosiveBarrel::TakeDamage(DamageInfo info) {
  if (m_Exploded) return;
  m_Health += info.Delta;
  if (m_Health > 0) return;
  // Set before the blast, so damage that it deals back to this barrel stops at the guard above.
  m_Exploded = true;
  m_Explosion->ActivateDamage(nullptr);
  Destroy(Owner());
}

}  // namespace Brackfell
