/*
 * Turns a collider's own measurements and its object's scale into a scaled ColliderShape. Sizes
 * and radii come out positive and no smaller than kLeastExtent, while mesh scales keep their sign.
 */
#include "engine/physics/collider_shape.h"

#include <algorithm>

namespace engine {
namespace {

/// Objects are scaled to nothing to hide them; a shape without thickness has no normals.
constexpr float kLeastExtent = 1e-4F;

Vec3 Extent(Vec3 size) { return glm::max(glm::abs(size), Vec3(kLeastExtent)); }

}  // namespace

ColliderShape ColliderShape::Box(Vec3 center, Vec3 size, Vec3 scale) {
  return {.kind = Kind::kBox, .center = center * scale, .half_size = Extent(size * scale / 2.0F)};
}

ColliderShape ColliderShape::Sphere(Vec3 center, float radius, Vec3 scale) {
  // The largest radius wins under uneven scale: 0.5 scaled by (1, 2, 3) gives 1.5.
  const Vec3 radii = Extent(scale * radius);
  return {.kind = Kind::kSphere, .center = center * scale, .radius = std::max({radii.x, radii.y, radii.z})};
}

ColliderShape ColliderShape::Capsule(Vec3 center, float radius, float height, int axis, Vec3 scale) {
  const Vec3 radii = Extent(scale * radius);
  const float scaled_radius = std::max(radii[(axis + 1) % 3], radii[(axis + 2) % 3]);
  // The straight half is what the round cap leaves of half the height: height 2 and radius 0.5
  // give 0.5. A height under twice the radius gives 0, which is a sphere.
  return {.kind = Kind::kCapsule,
          .center = center * scale,
          .radius = scaled_radius,
          .half_height = std::max(std::abs(height * scale[axis]) / 2 - scaled_radius, 0.0F),
          .axis = axis};
}

ColliderShape ColliderShape::FromMesh(Ref<Mesh> mesh, bool convex, Vec3 scale) {
  // A negative component becomes -1 and any other 1, so a scale of (-2, 0, 1) ends as (-2, 0.0001,
  // 1), still mirrored but not flat.
  const Vec3 sign = glm::step(0.0F, scale) * 2.0F - 1.0F;
  return {.kind = convex ? Kind::kHull : Kind::kTriangles, .mesh = mesh, .mesh_scale = Extent(scale) * sign};
}

}  // namespace engine
