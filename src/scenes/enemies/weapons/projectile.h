#pragma once

#include "engine/core/layers.h"
#include "engine/scene/component.h"
#include "scenes/enemies/body/hit.h"

namespace Mirelock {

class BaseGun;
class CharacterMotor;

/// An enemy's visible bullet. It hands its hit to the first thing that lies in its way within its range.
class Projectile : public engine::Component {
 public:
  engine::Ref<BaseGun> gun;
  engine::Ref<CharacterMotor> characterMotor;  ///< The shooter.
  float Speed = 10;                            ///< Metres a second.
  float Distance = 1;                          ///< To the point aimed at.
  engine::LayerMask m_碰撞图层;                ///< The layers that it strikes.
  float m_有效射程 = 200;                      ///< Effective range.
  engine::Vec3 Direction;
  engine::Ref<engine::SceneObject> Target;
  Mirelock::Hit Hit;

  static void Describe(engine::Type<Projectile>& type);

  /// `path` leads from the muzzle to the point aimed at.
  void Launch(engine::Ref<BaseGun> from, const Mirelock::Hit& hit, engine::Vec3 path);

 private:
  void OnEnabled() override { _path = 0; }
  void OnFrame() override;

  void Strike(engine::Ref<engine::SceneObject> struck);

  float _path = 0;  ///< Metres flown.
};

}  // namespace Mirelock
