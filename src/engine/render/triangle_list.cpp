#include "engine/render/triangle_list.h"

#include "engine/render/texture.h"

namespace engine {

PackedColor Premultiplied(const Color& color) {
  return Pack({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

PackedColor Glowing(const Color& color) {
  PackedColor packed = Premultiplied(color);
  packed.a = 0;
  return packed;
}

void TriangleList::Add(const Ref<Texture>& texture, std::span<const FlatVertex> corners,
                       std::span<const std::uint32_t> triangles) {
  if (triangles.empty()) return;
  if (batches_.empty() || batches_.back().texture != texture) {
    batches_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  batches_.back().index_count += triangles.size();
  for (const std::uint32_t corner : triangles) indices_.push_back(vertices_.size() + corner);
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void TriangleList::AddQuad(const Ref<Texture>& texture, const std::array<FlatVertex, 4>& corners) {
  static constexpr std::array<std::uint32_t, 6> kTriangles = {0, 1, 2, 0, 2, 3};
  Add(texture, corners, kTriangles);
}

void TriangleList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace engine
