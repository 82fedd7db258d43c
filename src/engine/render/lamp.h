#pragma once

#include "engine/math/math.h"

namespace engine {

/// A point or spot light, as the shaders read it.
struct Lamp {
  /// Of more than this, those that matter least are left out of the picture.
  static constexpr int kMaxInView = 12;

  Vec3 position{0};
  float inverse_range = 0;
  Vec3 light{0};
  /// The cone's brightness is `cone_offset + dot(cone_axis, direction from the lamp)`, clamped to 0..1.
  float cone_offset = 1;
  Vec3 cone_axis{0};
  float range = 0;

  bool IsSpot() const { return cone_axis != Vec3(0); }
};

}  // namespace engine
