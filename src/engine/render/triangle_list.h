#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/render/raster.h"

namespace engine {

class Texture;

/// A corner of an unlit, blended triangle.
struct FlatVertex {
  Vec3 position{0};  ///< In the world, or on the overlay in pixels from the bottom left.
  Vec2 uv{0};
  PackedColor color;  ///< From `Premultiplied`, or from `Glowing` to add light.
};

/// Multiplies a colour by its alpha, as `FlatVertex` wants it.
PackedColor Premultiplied(const Color& color);
/// A vertex colour that adds to what is behind it and hides nothing.
PackedColor Glowing(const Color& color);

/// Unlit triangles gathered for one frame and drawn in the order they were added, from both sides. Neighbours that
/// share a texture take one draw call.
class TriangleList {
 public:
  /// A run of indices that is drawn with one texture.
  struct Batch {
    Ref<Texture> texture;  ///< Empty for plain colour.
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
  };

  /// `triangles` holds three indices into `corners` for each triangle. `opaque` says that they hide all that is under
  /// them.
  void Add(const Ref<Texture>& texture, std::span<const FlatVertex> corners, std::span<const std::uint32_t> triangles,
           bool opaque = false);
  /// The corners go round the quad.
  void AddQuad(const Ref<Texture>& texture, const std::array<FlatVertex, 4>& corners);
  void Clear();
  /// Leaves out, of triangles drawn in the plane of the screen, what opaque upright rectangles added later cover.
  /// Upright rectangles of one colour are cut around them.
  void LeaveOutHidden();

  std::span<const FlatVertex> Vertices() const { return vertices_; }
  std::span<const std::uint32_t> Indices() const { return indices_; }
  std::span<const Batch> Batches() const { return batches_; }

 private:
  std::vector<FlatVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  /// What each `Add` gave.
  struct Piece {
    std::uint32_t batch = 0;
    std::uint32_t first_vertex = 0;
    std::uint32_t vertex_count = 0;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
    bool opaque = false;
  };
  std::vector<Piece> pieces_;
};

}  // namespace engine
