#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/resource.h"
#include "engine/render/raster.h"

namespace engine::gl {

/// Creates a texture of one level that is clamped at its edges, and leaves it bound.
Resource CreateTexture(glm::ivec2 size, unsigned format, unsigned filter);

/// Something to draw on: the window, or textures that a later pass reads.
class RenderTarget {
 public:
  enum class Layout { kWindow, kColor, kColorAndDepth, kMultisampled, kShadowMap };

  explicit RenderTarget(Layout layout) : layout_(layout) {}

  /// Allocates anew only when the size changes.
  void Resize(glm::ivec2 new_size);
  glm::ivec2 Size() const { return size_; }

  /// Directs drawing to all of the target.
  void Bind() const;
  /// Scales or resolves the picture into `other`.
  void CopyTo(const RenderTarget& other, bool with_depth) const;
  Raster ReadPixels() const;

  const Resource& ColorTexture() const { return color_; }
  const Resource& DepthTexture() const { return depth_; }

 private:
  void AttachColorTexture();
  void AttachDepthTexture(unsigned attachment, unsigned format, unsigned filter);
  Resource AttachSamples(unsigned attachment, unsigned format) const;

  Layout layout_;
  glm::ivec2 size_{0};
  Resource framebuffer_;
  Resource color_;
  Resource depth_;
};

}  // namespace engine::gl
