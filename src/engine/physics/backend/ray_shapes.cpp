/*
 * Solves rays against a box, sphere or capsule about the origin, giving the entry as a fraction of
 * the motion. The capsule is reduced to one or two sphere problems.
 */
#include "engine/physics/backend/ray_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

// Clips the ray against the three pairs of faces, keeping the latest entry and the earliest exit.
// From x = -3 with motion 4 and half size 1, it enters at (-1 + 3) / 4 = 0.5.
std::optional<RayEntry> EnterBox(const btVector3& from, const btVector3& motion, const btVector3& half_size) {
  RayEntry entry{-1, {0, 0, 0}};
  btScalar exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (motion[axis] == 0) {
      if (std::abs(from[axis]) > half_size[axis]) return std::nullopt;
      continue;
    }
    const btScalar side = motion[axis] > 0 ? -1 : 1;
    const btScalar reach = (side * half_size[axis] - from[axis]) / motion[axis];
    exit = std::min(exit, (-side * half_size[axis] - from[axis]) / motion[axis]);
    if (reach <= entry.fraction) continue;
    entry = {reach, {0, 0, 0}};
    entry.normal[axis] = side;
  }
  // A start inside leaves the entry negative. As `exit` begins at 1, this also rejects a box
  // beyond the ray's end.
  if (entry.fraction <= 0 || entry.fraction > exit) return std::nullopt;
  return entry;
}

std::optional<RayEntry> EnterSphere(const btVector3& from, const btVector3& motion, btScalar radius) {
  const btScalar approach = -from.dot(motion);
  const btScalar outside = from.length2() - radius * radius;
  const btScalar discriminant = approach * approach - motion.length2() * outside;
  // Also rejects a motion of zero, before the division by its length.
  if (outside <= 0 || approach <= 0 || discriminant < 0) return std::nullopt;
  const btScalar fraction = (approach - std::sqrt(discriminant)) / motion.length2();
  if (fraction > 1) return std::nullopt;
  return RayEntry{fraction, (from + motion * fraction) / radius};
}

std::optional<RayEntry> EnterCapsule(const btVector3& from, const btVector3& motion, btScalar radius,
                                     btScalar half_height, int axis) {
  btVector3 along(0, 0, 0);
  along[axis] = 1;

  // Seen along the axis, the straight part is a circle. Where the ray is when it gets within that circle tells which of
  // the three parts it can meet first.
  const btVector3 flat_from = from - along * from[axis];
  btScalar height = from[axis];
  if (flat_from.length2() > radius * radius) {
    // Flattening both start and motion keeps the fraction valid for the whole ray.
    const std::optional<RayEntry> side = EnterSphere(flat_from, motion - along * motion[axis], radius);
    if (!side) return std::nullopt;
    height += motion[axis] * side->fraction;
    if (std::abs(height) <= half_height) return side;
  }
  // Past an end, the clamp picks that end's cap: a height of 1.4 with half height 1 tests the
  // sphere at 1.
  return EnterSphere(from - along * std::clamp(height, -half_height, half_height), motion, radius);
}

}  // namespace engine::physics
