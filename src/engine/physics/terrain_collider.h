#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// The surface of the object's `Terrain`.
class TerrainCollider : public Collider {
 public:
  static void Describe(Type<TerrainCollider>& type);

  ColliderShape Shape(Vec3 scale) const override;
};

}  // namespace engine
