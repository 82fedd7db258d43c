#pragma once

#include "engine/math/math.h"

namespace engine::gl {

/// What every shader knows of the camera and the daylight. Mirrors the block in `shaders/view.glsl`.
struct ViewUniforms {
  Mat4 view_projection{1};
  Mat4 world_to_shadow{1};
  Vec3 eye{0};
  float time = 0;
  Vec3 to_sun{0, 1, 0};
  float shadow_strength = 0;
  Vec3 sun_light{0};
  float shadow_texel_metres = 0;
  Vec3 sky_light{0};
  float fog_start = 0;
  Vec3 ground_light{0};
  float fog_per_metre = 0;
  Vec3 horizon{0};
  float saturation = 1;
  Vec3 zenith{0};
  float aspect = 1;
  float daylight = 1;
  float clouds = 0;
  float shadow_texel = 0;
  float has_sun = 0;
};

static_assert(sizeof(ViewUniforms) == 256, "must match the std140 layout");

}  // namespace engine::gl
