#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

class Buildable;
class Destructible;

/// Makes a construction shoot at the nearest enemy, at a steady pace.
class TowerAttack : public engine::Component {
 public:
  int attack_damage = 10;
  float attack_range = 20;    ///< Metres.
  float attack_cooldown = 2;  ///< Seconds.
  engine::Ref<engine::SceneObject> shoot_root;
  engine::Ref<engine::SceneObject> projectile_prefab;

  static void Describe(engine::Type<TowerAttack>& type);

  void ShootNearestEnemy();
  void Shoot(engine::Ref<Destructible> target);
  engine::Vec3 GetShootPos() const;

 private:
  void OnCreated() override;
  void OnFrame() override;

  engine::Ref<Buildable> buildable;
  engine::Ref<Destructible> destruct;
  float timer = 0;  ///< Seconds since it last tried to shoot.
};

}  // namespace Thornvale
