#include "engine/ui/sprites/bitmap.h"

#include <algorithm>

#include "engine/render/raster.h"

namespace engine::ui {
namespace {

/// How much of the pixel at `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
  const auto start = static_cast<float>(index);
  return std::min(start + 1, to) - std::max(start, from);
}

}  // namespace

Bitmap::Bitmap(const Raster& raster) : Bitmap(raster.Width(), raster.Height()) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) Set(x, y, Paint(Unpack(raster.At(x, y))));
  }
}

Bitmap Bitmap::Resized(int new_width, int new_height) const {
  Bitmap resized(new_width, new_height);
  const Vec2 step = Size() / resized.Size();
  for (int y = 0; y < new_height; ++y) {
    for (int x = 0; x < new_width; ++x) {
      const Vec2 from = Vec2(x, y) * step;
      resized.Set(x, y, MeanOf(from, from + step));
    }
  }
  return resized;
}

Vec4 Bitmap::MeanOf(Vec2 from, Vec2 to) const {
  const glm::ivec2 first(from);
  const glm::ivec2 end(glm::min(glm::ceil(to), Size()));
  Vec4 sum(0);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) sum += Vec4(At(x, y)) * Overlap(x, from.x, to.x) * Overlap(y, from.y, to.y);
  }
  return sum / (255 * (to.x - from.x) * (to.y - from.y));
}

Bitmap Bitmap::Padded() const {
  Bitmap padded(width_ + 2, height_ + 2);
  if (IsEmpty()) return padded;
  for (int y = -1; y <= height_; ++y) {
    for (int x = -1; x <= width_; ++x) {
      padded.At(x + 1, y + 1) = At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    }
  }
  return padded;
}

}  // namespace engine::ui
