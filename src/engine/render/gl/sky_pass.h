#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/view.h"

namespace engine::gl {

/// Draws the sky where nothing else is, above the horizon only.
class SkyPass {
 public:
  explicit SkyPass(Device& device);

  /// Sets the depth range, which the caller sets back.
  void Draw(const View& view, const ViewUniforms& uniforms);

  /// Whether any of the sun's disc, which is never shown below the horizon, may be in the view.
  static bool MaySeeSun(const View& view, const Vec3& to_sun);

 private:
  Device& device_;
  Resource vertex_array_{Kind::kVertexArray};
  Resource corners_{Kind::kBuffer};
  Resource indices_{Kind::kBuffer};
};

}  // namespace engine::gl
