#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class Mesh;

/// What a collider occupies, along its object's axes and with the object's scale applied.
struct ColliderShape {
  enum class Kind { kBox, kSphere, kCapsule, kHull, kTriangles };

  Kind kind = Kind::kBox;
  Vec3 center;
  Vec3 half_size;         ///< Box.
  float radius = 0;       ///< Sphere and capsule.
  float half_height = 0;  ///< Capsule: half of the straight part.
  int axis = 1;           ///< Capsule.
  Ref<Mesh> mesh;         ///< Hull and triangles.
  Vec3 mesh_scale = kOne;

  static ColliderShape Box(Vec3 center, Vec3 size, Vec3 scale);
  static ColliderShape Sphere(Vec3 center, float radius, Vec3 scale);
  static ColliderShape Capsule(Vec3 center, float radius, float height, int axis, Vec3 scale);
  static ColliderShape FromMesh(Ref<Mesh> mesh, bool convex, Vec3 scale);
};

}  // namespace engine
