/*
 * Runs an explosive from launch through fuse to detonation. Launch collects the damage dealers
 * below it and either lights the fuse or waits for a collision to do so. Detonate then wakes the
 * dealers and destroys the explosive.
 */
#include "fps/core/projectiles/explosive.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "fps/core/projectiles/damage_dealer_object.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr int kDetonatingLayer = 0;

}  // namespace

ENGINE_REGISTER(Explosive);

void Explosive::Describe(Type<Explosive>& type) {
  type.Field("m_DetonateOnImpact", &Explosive::m_DetonateOnImpact);
  type.Field("m_DetonationDelay", &Explosive::m_DetonationDelay);
  type.Field("m_OnExplosiveLaunched", &Explosive::m_OnExplosiveLaunched);
  type.Field("m_OnExplosiveDetonate", &Explosive::m_OnExplosiveDetonate);
}

void Explosive::Launch(Ref<Entity> launcher) {
  if (std::exchange(m_IsDetonating, true)) return;
  m_OnExplosiveLaunched.Invoke();
  // The dealers wait inactive, so a plain search would pass them over.
  m_DamageDealers = GetComponentsInChildren<DamageDealerObject>(Inactive::kInclude);
  m_Detonator = launcher;
  if (m_DetonateOnImpact) {
    // This removes one that never hits anything. The delay is added so that a fuse lit late in the
    // flight can still burn down: 20 + 1.5 = 21.5 seconds.
    Destroy(Owner(), kLongestFlight + m_DetonationDelay);
  } else {
    LightFuse();
  }
}

void Explosive::OnCollision(const Contact& contact) {
  if (m_DetonateOnImpact && m_IsDetonating && contact.other->Owner()->Layer() == kDetonatingLayer) LightFuse();
}

void Explosive::LightFuse() {
  // Bounces bring further collisions, but only the first starts the timer.
  if (!std::exchange(is_fuse_lit, true)) After(m_DetonationDelay, [this] { Detonate(m_Detonator); });
}

void Explosive::Detonate(Ref<Entity> detonator) {
  m_DetonateOnImpact = false;
  m_OnExplosiveDetonate.Invoke();
  // Emptying the list means that a repeated call sets nothing off twice.
  for (const auto dealer : std::exchange(m_DamageDealers, {})) {
    dealer->Owner()->SetActive(true);
    dealer->ActivateDamage(detonator);
  }
  Destroy(Owner());
}

}  // namespace Brackfell
