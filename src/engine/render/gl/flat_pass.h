#pragma once

#include "engine/render/gl/device.h"

namespace engine {
class TriangleList;
}

namespace engine::gl {

/// Draws lists of unlit, blended triangles.
class FlatPass {
 public:
  explicit FlatPass(Device& device);

  /// Hidden by what is nearer, and fading into the fog.
  void DrawInWorld(const TriangleList& list);
  void DrawOverlay(const TriangleList& list, const Vec2& screen_size);

 private:
  void Draw(const TriangleList& list, unsigned features, const Vec2& screen_size);

  Device& device_;
  Resource vertex_array_{Kind::kVertexArray};
  Resource vertices_{Kind::kBuffer};
  Resource indices_{Kind::kBuffer};
};

}  // namespace engine::gl
