#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/render_target.h"

namespace engine {
struct DepthOfField;
struct View;
}  // namespace engine

namespace engine::gl {

/// Owns the target that the scene is drawn on, and brings it to the screen: scaled, with smooth edges, and blurred
/// where it is out of focus.
class FinishingPass {
 public:
  explicit FinishingPass(Device& device);

  /// Binds the scene's target, cleared to `background`.
  void BeginScene(glm::ivec2 size, const Vec3& background);
  void Finish(const RenderTarget& output, const DepthOfField& focus, const View& world, const View& held);

 private:
  void BlurScene();
  void Blur(const RenderTarget& from, const RenderTarget& to, const Vec2& direction);

  Device& device_;
  Resource nearest_sampler_;  // Reads the scene texel by texel where it is as large as the screen.
  RenderTarget multisampled_{RenderTarget::Layout::kMultisampled};
  RenderTarget scene_{RenderTarget::Layout::kColorAndDepth};
  RenderTarget half_blurred_{RenderTarget::Layout::kColor};
  RenderTarget blurred_{RenderTarget::Layout::kColor};
};

}  // namespace engine::gl
