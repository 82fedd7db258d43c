#pragma once

#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace engine {
class Raster;
}

namespace engine::ui {

/// Pixels on their way into the atlas. Unlike a `Raster`'s they are multiplied by their alpha, so that they can be
/// mixed and filtered with no dark fringe. The top row is first.
class Bitmap {
 public:
  using Pixel = glm::u8vec4;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = Pixel(0))
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}
  explicit Bitmap(const Raster& raster);

  /// A colour multiplied by its alpha, with channels from 0 to 1.
  static Vec4 Paint(const Color& color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return Vec2(width_, height_); }
  bool IsEmpty() const { return pixels_.empty(); }

  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  Pixel At(int x, int y) const { return pixels_[y * width_ + x]; }
  void Set(int x, int y, Vec4 paint) { At(x, y) = Pixel(glm::clamp(paint, 0.0F, 1.0F) * 255.0F + 0.5F); }
  std::span<const Pixel> Pixels() const { return pixels_; }

  /// The paint that a texture of these pixels gives, filtered, at `share` of its size from the lower left corner.
  Vec4 Sample(Vec2 share) const;

  /// The smallest block of pixels outside which all are clear, in pixels from the top left. Empty if all are clear.
  engine::Rect Ink() const;
  /// The largest block of pixels that are all opaque, in pixels from the top left.
  engine::Rect LargestOpaqueBlock() const;

  /// Each new pixel is the mean of the area that it covers.
  Bitmap Resized(int new_width, int new_height) const;

  /// A copy with one more pixel on each side, which repeats the edge.
  Bitmap Padded() const;

 private:
  Vec4 MeanOf(Vec2 from, Vec2 to) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace engine::ui
