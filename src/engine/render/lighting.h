#pragma once

#include <vector>

#include "engine/render/gl/view_uniforms.h"
#include "engine/render/lamp.h"

namespace engine {

struct View;

/// The light in one picture, gathered from the scene's environment and lights.
struct Lighting {
  /// With all but the camera's and the shadow map's entries filled in.
  gl::ViewUniforms uniforms;
  /// The spot lamps first.
  std::vector<Lamp> lamps;
  float fog_end = 0;
  float shadow_distance = 0;

  static Lighting Gather(const View& view);

  bool HasShadows() const { return uniforms.shadow_strength > 0; }
  /// What lamps' light is multiplied by, as the mesh shader does it: they hardly show in daylight.
  float LampStrength() const;
  /// Sun and sky on something that faces no particular way, such as smoke.
  Vec3 DiffuseLight() const;
};

}  // namespace engine
