/*
 * Prepares premultiplied pixels for a shared texture: converts them from a raster, shrinks them,
 * measures their visible and opaque parts and adds a border. Rows count from the top, while
 * Sample() takes shares from the bottom and flips them. Blocks are half-open, so their far corner
 * lies one past the last pixel.
 */
#include "engine/ui/sprites/bitmap.h"

#include <algorithm>

#include "engine/render/raster.h"

namespace engine::ui {
namespace {

/// How much of the pixel at `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
  const auto start = static_cast<float>(index);
  // Pixel 2 against 2.5 to 5 gives 0.5. Without any overlap this would be negative, so MeanOf()
  // visits only pixels that its area touches.
  return std::min(start + 1, to) - std::max(start, from);
}

}  // namespace

Bitmap::Bitmap(const Raster& raster) : Bitmap(raster.Width(), raster.Height()) {
  for (int y = 0; y < height_; ++y) {
    // Paint() turns a fully transparent pixel into all zeros whatever its colour, which lets Ink()
    // compare with zero.
    for (int x = 0; x < width_; ++x) Set(x, y, Paint(Unpack(raster.At(x, y))));
  }
}

Vec4 Bitmap::Sample(Vec2 share) const {
  // Pixel centres lie at halves: across 4 pixels, a share of 0.5 gives 1.5, an even mix of pixels
  // 1 and 2. At the rim this falls outside the bitmap, hence the clamping below.
  const Vec2 texel = Vec2(share.x, 1 - share.y) * Size() - 0.5F;
  const glm::ivec2 first(glm::floor(texel));
  const Vec2 weight = texel - glm::floor(texel);
  const auto at = [&](int x, int y) {
    return Vec4(At(std::clamp(first.x + x, 0, width_ - 1), std::clamp(first.y + y, 0, height_ - 1))) / 255.0F;
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), weight.x), glm::mix(at(0, 1), at(1, 1), weight.x), weight.y);
}

engine::Rect Bitmap::Ink() const {
  glm::ivec2 low(width_, height_);
  glm::ivec2 high(0);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y) == Pixel(0)) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x + 1, y + 1));
    }
  }
  // With no ink, `high` is still 0 and `low` is still the far corner, so this test catches it.
  return high.x > low.x ? engine::Rect{Vec2(low), Vec2(high)} : engine::Rect{Vec2(0), Vec2(0)};
}

engine::Rect Bitmap::LargestOpaqueBlock() const {
  // Row by row, each column's run of opaque pixels ending there is a bar; the widest block under each bar's top is
  // found with a stack of bars that grow in height.
  std::vector<int> heights(width_ + 1, 0);
  std::vector<int> rising;
  engine::Rect best{Vec2(0), Vec2(0)};
  float best_area = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) heights[x] = At(x, y).a == 255 ? heights[x] + 1 : 0;
    rising.clear();
    // The extra column at `width_` keeps height 0, which forces every remaining bar off the stack.
    // For heights 2, 3, 1, the third column pops 3 (area 3) and then 2, which reaches back to
    // column 0 and spans two columns (area 4, the best).
    for (int x = 0; x <= width_; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        const auto area = static_cast<float>((x - left) * height);
        if (area > best_area) {
          best_area = area;
          best = {Vec2(left, y + 1 - height), Vec2(x, y + 1)};
        }
      }
      rising.push_back(x);
    }
  }
  return best;
}

Bitmap Bitmap::Resized(int new_width, int new_height) const {
  Bitmap resized(new_width, new_height);
  const Vec2 step = Size() / resized.Size();
  for (int y = 0; y < new_height; ++y) {
    for (int x = 0; x < new_width; ++x) {
      const Vec2 from = Vec2(x, y) * step;
      // Going from 5 pixels to 2, the step is 2.5, so the first new pixel takes pixels 0 and 1
      // whole and half of pixel 2.
      resized.Set(x, y, MeanOf(from, from + step));
    }
  }
  return resized;
}

Vec4 Bitmap::MeanOf(Vec2 from, Vec2 to) const {
  const glm::ivec2 first(from);
  // The limit keeps a `to` that rounding has pushed past the edge from reading outside the pixels.
  const glm::ivec2 end(glm::min(glm::ceil(to), Size()));
  Vec4 sum(0);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) sum += Vec4(At(x, y)) * Overlap(x, from.x, to.x) * Overlap(y, from.y, to.y);
  }
  return sum / (255 * (to.x - from.x) * (to.y - from.y));
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(width_ + 2, height_ + 2);
  // With no pixels there is no edge to repeat, and the clamps below would have an upper bound
  // under their lower one.
  if (IsEmpty()) return padded;
  for (int y = -1; y <= height_; ++y) {
    for (int x = -1; x <= width_; ++x) {
      padded.At(x + 1, y + 1) = At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    }
  }
  return padded;
}

}  // namespace engine::ui
