#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace engine {

/// The walker for whom a mesh is baked, and where. Lengths are metres.
struct BakeSettings {
  float agent_radius = 0.3F;
  float agent_height = 1.8F;
  float step_height = 0.4F;
  float max_slope = 45;  ///< Degrees.
  float cell_size = 0;   ///< 0 picks the finest that still bakes quickly.
  Vec3 center;           ///< Of the baked box, in the world.
  Vec3 size{440};        ///< Of the baked box. Only the part of it that holds geometry costs time.
};

/// The surface of one floor or obstacle.
struct BakeShape {
  std::vector<Vec3> corners;  ///< In the world; three to a triangle, clockwise from outside.
  Bounds bounds = Bounds::Empty();
  bool convex = false;  ///< Then it is known to be filled, and no ground is left inside it.
};

}  // namespace engine
