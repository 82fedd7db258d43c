#pragma once

#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransform.h>

#include "engine/math/math.h"

// Bullet runs in double precision: in single precision, a capsule on a floor prism hundreds of metres wide gets noisy
// contact normals. Its arithmetic has no handedness, so coordinates pass unchanged.

namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

inline btTransform Translation(const btVector3& position) { return btTransform(btMatrix3x3::getIdentity(), position); }
inline btVector3 Uniform(btScalar value) { return {value, value, value}; }

/// An axis-aligned box in Bullet's terms.
struct Aabb {
  btVector3 min;
  btVector3 max;

  static Aabb Everywhere() { return {Uniform(-BT_LARGE_FLOAT), Uniform(BT_LARGE_FLOAT)}; }

  btVector3 Size() const { return max - min; }
  Aabb Grown(btScalar margin) const { return {min - Uniform(margin), max + Uniform(margin)}; }

  bool Overlaps(const Aabb& other) const { return TestAabbAgainstAabb2(min, max, other.min, other.max); }

  bool IsCrossed(const btVector3& from, const btVector3& motion) const {
    btScalar fraction = 1;
    btVector3 normal;
    return btRayAabb(from, from + motion, min, max, fraction, normal);
  }

  /// The room that the box passes through on a move.
  Aabb Swept(const btVector3& motion) const {
    Aabb swept = *this;
    swept.min.setMin(min + motion);
    swept.max.setMax(max + motion);
    return swept;
  }
};

}  // namespace engine::physics
