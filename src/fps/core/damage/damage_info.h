#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/reflect/enum_info.h"

namespace engine {
class SceneObject;
}

namespace Brackfell {

class Entity;

enum class DamageType { Generic, Cut, Hit, Stab, Bullet, Explosion, Fire };
ENGINE_ENUM(DamageType, Generic, Cut, Hit, Stab, Bullet, Explosion, Fire);

/// One hit or heal. Name the members that apply: `DamageInfo{.Delta = -10, .Source = player}`.
struct DamageInfo {
  float Delta = 0;  ///< Negative damages, positive heals.
  engine::Ref<Entity> Source;
  Brackfell::DamageType DamageType = Brackfell::DamageType::Generic;
  engine::Ref<engine::SceneObject> HitObject;
  engine::Vec3 HitPoint;
  engine::Vec3 HitDirection;
  float HitImpulse = 0;
  engine::Vec3 HitNormal;
  float m_穿透 = 0;                           ///< Penetration.
  engine::Ref<engine::SceneObject> m_攻击者;  ///< The attacker's object.
};

/// Inherited by a component that first-person weapons, explosions and fires can hit.
class IDamageable {
 public:
  virtual void TakeDamage(DamageInfo info) = 0;

 protected:
  ~IDamageable() = default;
};

}  // namespace Brackfell
