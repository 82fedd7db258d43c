#pragma once

#include <vector>

#include "engine/physics/contact_listeners.h"
#include "fps/core/projectiles/projectile.h"

namespace Brackfell {

class DamageDealerObject;
class Entity;

/// A grenade or fire bottle: sets off the explosions and fires below it, by a fuse that starts at launch or on impact.
class Explosive : public Projectile, public engine::CollisionListener {
 public:
  bool m_DetonateOnImpact = false;  ///< With something on layer 0.
  float m_DetonationDelay = 1.5F;   ///< Seconds.
  engine::Event<> m_OnExplosiveLaunched;
  engine::Event<> m_OnExplosiveDetonate;

  static void Describe(engine::Type<Explosive>& type);

  void Launch(engine::Ref<Entity> launcher) override;
  virtual void Detonate(engine::Ref<Entity> detonator);

 private:
  void OnCollision(const engine::Contact& contact) override;
  void LightFuse();

  std::vector<engine::Ref<DamageDealerObject>> m_DamageDealers;
  engine::Ref<Entity> m_Detonator;
  bool m_IsDetonating = false;  ///< It has been launched.
  bool is_fuse_lit = false;
};

}  // namespace Brackfell
