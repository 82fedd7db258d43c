#pragma once

#include "engine/core/name.h"
#include "engine/math/math.h"

// What the minds of all creatures have in common.

namespace engine {
class SceneObject;
}

namespace Thornvale {

/// The parameters of a creature's animator.
namespace creature_anim {
inline const engine::Name kMove("Move");
inline const engine::Name kRun("Run");
inline const engine::Name kAttack("Attack");
inline const engine::Name kDamaged("Damaged");
inline const engine::Name kDeath("Death");
inline const engine::Name kDig("Dig");
inline const engine::Name kPet("Pet");
}  // namespace creature_anim

/// Seconds by which the slow updates of creatures drift apart.
inline constexpr float kSlowJitter = 0.1F;

/// A cone of sight, and a distance within which the cone does not matter.
struct FieldOfView {
  float angle = 0;        ///< Degrees, the whole cone.
  float close_range = 0;  ///< Metres.

  bool Covers(const engine::SceneObject& viewer, engine::Vec3 point) const;
};

/// A horizontal direction and a distance of at most `range` for a stroll.
struct Stroll {
  engine::Vec3 direction;
  float distance = 0;

  static Stroll Draw(float range);
  engine::Vec3 From(engine::Vec3 start) const { return start + direction * distance; }
};

/// The value at which a creature's timer starts over, so that those that began together drift apart.
float TimerJitter();

}  // namespace Thornvale
