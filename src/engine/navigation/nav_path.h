#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// The kinds of ground that a path may use, one bit each. All baked ground is of the first kind.
using NavAreaMask = uint32_t;
inline constexpr NavAreaMask kWalkableArea = 1;
inline constexpr NavAreaMask kAllNavAreas = ~0U;

/// A way over the walkable ground, in straight legs.
struct NavPath {
  enum class Status {
    kComplete,  ///< It reaches the goal.
    kPartial,   ///< The goal is cut off; it ends as near to it as one can get.
    kInvalid,   ///< An end is nowhere near walkable ground; there are no corners.
  };

  Status status = Status::kInvalid;
  std::vector<Vec3> corners;  ///< The first is the start and the last the end, both moved onto the mesh.

  bool IsComplete() const { return status == Status::kComplete; }
  bool IsValid() const { return status != Status::kInvalid; }

  /// Metres along the legs.
  float Length() const {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
  }
};

/// Where a straight walk meets the edge of the walkable ground.
struct NavHit {
  Vec3 point;
  Vec3 normal;  ///< Level, pointing back onto the mesh.
};

}  // namespace engine
