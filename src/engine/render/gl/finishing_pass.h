#pragma once

#include <array>
#include <span>

#include "engine/render/gl/device.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/triangle_list.h"

namespace engine {
struct DepthOfField;
struct View;
}  // namespace engine

namespace engine::gl {

/// Owns the target that the scene is drawn on, and brings it to the screen: scaled, with smooth edges, blurred where it
/// is out of focus, and with the interface's vignettes laid on.
class FinishingPass {
 public:
  explicit FinishingPass(Device& device);

  /// Binds the scene's target, cleared to `background`.
  void BeginScene(glm::ivec2 size, const Vec3& background);
  /// Lays the vignettes on each picture finished from now on.
  void LayOn(std::span<const Vignette> vignettes);
  void Finish(const RenderTarget& output, const DepthOfField& focus, const View& world, const View& held);

 private:
  void BlurScene();
  void Blur(const RenderTarget& from, const RenderTarget& to, const Vec2& direction);
  /// Uses the program of `shader` that lays on the vignettes, and gives it them.
  Program& UseLayingOn(Shader shader);

  Device& device_;
  Resource nearest_sampler_;  // Reads the scene texel by texel where it is as large as the screen.
  RenderTarget multisampled_{RenderTarget::Layout::kMultisampled};
  RenderTarget scene_{RenderTarget::Layout::kColorAndDepth};
  RenderTarget half_blurred_{RenderTarget::Layout::kColor};
  RenderTarget blurred_{RenderTarget::Layout::kColor};
  int vignette_count_ = 0;
  std::array<Vec4, TriangleList::kMostVignettes> vignette_paints_{};
  std::array<Vec4, TriangleList::kMostVignettes> vignette_areas_{};  ///< The middle, then 1 / half the size.
  /// Scale and shift from the distance to the share of the tint's rise.
  std::array<Vec2, TriangleList::kMostVignettes> vignette_reaches_{};
};

}  // namespace engine::gl
