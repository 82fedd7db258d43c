#pragma once

#include <optional>

#include "engine/physics/backend/convert.h"

// Exact rays against shapes about the origin. Bullet's general convex cast stops up to a centimetre off the surface.
// A ray that starts inside misses.

namespace engine::physics {

/// Where a ray enters a shape.
struct RayEntry {
  btScalar fraction;  ///< Of the ray's motion.
  btVector3 normal;
  int triangle = -1;
};

std::optional<RayEntry> EnterBox(const btVector3& from, const btVector3& motion, const btVector3& half_size);
std::optional<RayEntry> EnterSphere(const btVector3& from, const btVector3& motion, btScalar radius);
std::optional<RayEntry> EnterCapsule(const btVector3& from, const btVector3& motion, btScalar radius,
                                     btScalar half_height, int axis);

}  // namespace engine::physics
