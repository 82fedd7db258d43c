#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <optional>

#include "engine/physics/backend/convert.h"

namespace engine::physics {

/// A convex shape at a place.
struct Convex {
  const btConvexShape* shape;
  btTransform pose;

  Aabb Box() const;
};

/// A place on the surface of an obstacle.
struct SurfacePoint {
  btVector3 point;
  btVector3 normal;  ///< Out of the obstacle.
  int triangle = -1;
};

/// The closest approach of two shapes.
struct Gap {
  btScalar distance;  ///< Negative when they overlap.
  SurfacePoint surface;
};

/// Where a ray or a moving shape first meets an obstacle.
struct Impact {
  btScalar fraction;  ///< Of the whole motion.
  SurfacePoint surface;
};

Gap MeasureGap(const Convex& subject, const Convex& obstacle);

/// What of `motion` runs along a surface that faces `normal`.
inline btVector3 AlongPlane(const btVector3& motion, const btVector3& normal) {
  return motion - normal * motion.dot(normal);
}

/// Moves `subject` until it is `clearance` from the obstacle. Moving along it or away from it is always free.
std::optional<Impact> Sweep(Convex subject, const btVector3& motion, const Convex& obstacle, btScalar clearance);

}  // namespace engine::physics
