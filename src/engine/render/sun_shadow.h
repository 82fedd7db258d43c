#pragma once

#include <span>

#include "engine/math/math.h"

namespace engine {

struct View;

/// The box of the world that the shadow map covers. It follows the camera in whole texels, so that the edges of
/// shadows stand still.
class SunShadow {
 public:
  /// How far from where a point's shadow falls the map is read for it: its normal's offset, the edge filter and the
  /// blending of texels.
  static constexpr float kReachTexels = 4;

  explicit SunShadow(int map_size) : map_size_(map_size) {}

  /// Covers about `distance` metres ahead of the camera.
  void Follow(const View& view, const Vec3& to_sun, float distance);

  int MapSize() const { return map_size_; }
  float TexelMetres() const { return texel_metres_; }
  const Mat4& ViewProjection() const { return view_projection_; }
  /// To the map's coordinates and depth, each from 0 to 1.
  Mat4 WorldToMap() const;
  /// The texels, as x, y, width and height, under which the sun sees `points`, and `margin` more all round; no more
  /// than the map.
  glm::ivec4 TexelsCovering(std::span<const Vec3> points, float margin) const;

 private:
  int map_size_;
  float texel_metres_ = 0;
  Vec3 center_{0};
  Mat4 view_projection_{1};
};

}  // namespace engine
