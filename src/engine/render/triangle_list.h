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

/// A tint of the rim of an upright area that covers the whole screen, growing smoothly from its middle outwards. It
/// costs a few instructions a pixel where the picture is finished, instead of a blended pass.
struct Vignette {
  Vec2 middle{0};     ///< Pixels from the bottom left.
  Vec2 half_size{1};  ///< Pixels.
  Vec4 paint{0};      ///< Premultiplied, at full strength.
  /// Distances from the middle, where 1 is the middle of a side, at which the tint begins and is full.
  float start = 0;
  float end = 1;
};

/// Unlit triangles gathered for one frame and drawn in the order they were added, from both sides. Neighbours that
/// share a texture take one draw call. Vignettes lie under all of them.
class TriangleList {
 public:
  /// More would each cost the finished picture something for a sight that is rare.
  static constexpr int kMostVignettes = 2;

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
  /// Whether a vignette added now would lie under nothing and has room.
  bool TakesVignette() const { return indices_.empty() && vignettes_.size() < kMostVignettes; }
  /// Unless `TakesVignette`, it is not taken.
  void AddVignette(const Vignette& vignette);
  void Clear();
  /// Leaves out, of triangles drawn in the plane of the screen, what opaque upright rectangles added later cover.
  /// Upright rectangles of one colour are cut around them.
  void LeaveOutHidden();

  std::span<const FlatVertex> Vertices() const { return vertices_; }
  std::span<const std::uint32_t> Indices() const { return indices_; }
  std::span<const Batch> Batches() const { return batches_; }
  /// In the order they are laid on the picture.
  std::span<const Vignette> Vignettes() const { return vignettes_; }

 private:
  std::vector<FlatVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  std::vector<Vignette> vignettes_;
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
