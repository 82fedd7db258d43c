#pragma once

#include <array>

#include "engine/math/geometry.h"
#include "engine/math/math.h"

namespace engine {

/// The space that a projection sees, for culling.
class Frustum {
 public:
  explicit Frustum(const Mat4& view_projection);

  /// False only if `box`, moved anywhere along `sweep`, is surely out of sight.
  bool MaySee(const Bounds& box, const Vec3& sweep = Vec3(0)) const;

 private:
  std::array<Vec4, 6> planes_;  ///< Facing in.
};

/// A camera at one moment.
struct View {
  Vec3 eye{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  Vec2 half_size{1};  ///< Of the picture, at 1 m from the eye.
  float near_clip = 0.1F;
  float far_clip = 100;

  Mat4 WorldToView() const;
  Mat4 Projection() const;
  Mat4 ViewProjection() const { return Projection() * WorldToView(); }
  /// Takes (x, y, 1), with x and y from -1 to 1 across the picture, to the point 1 m ahead, relative to the eye.
  glm::mat3 PictureToRay() const { return {right * half_size.x, up * half_size.y, forward}; }
};

}  // namespace engine
