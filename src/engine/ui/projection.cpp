/*
 * Projects points of an element's flat plane to pixels and back with a 3x3 matrix, and adds small
 * helpers for areas. The third component of a projected point is its depth, by which the other two
 * are divided.
 */
#include "engine/ui/projection.h"

#include <limits>

namespace engine::ui {
namespace {

constexpr float kLeastDepth = 0.01F;

// Points of the plane have z = 0 and the screen needs no z, so this row and, in the constructor,
// the z column drop out.
Vec3 WithoutZ(const Vec4& column) { return {column.x, column.y, column.w}; }

}  // namespace

Projection::Projection(const Mat4& to_screen)
    : plane_(WithoutZ(to_screen[0]), WithoutZ(to_screen[1]), WithoutZ(to_screen[3])) {}

std::optional<Vec2> Projection::ToScreen(Vec2 local_point) const {
  const Vec3 point = plane_ * Vec3(local_point, 1);
  if (!(point.z > kLeastDepth)) return std::nullopt;
  return Vec2(point) / point.z;
}

std::optional<Vec2> Projection::ToLocal(Vec2 screen_point) const {
  if (!std::isnormal(glm::determinant(plane_))) return std::nullopt;
  const Vec3 point = glm::inverse(plane_) * Vec3(screen_point, 1);
  // Here z is one over the depth, so it is positive in front of the camera.
  if (!(point.z > 0)) return std::nullopt;
  return Vec2(point) / point.z;
}

Area Projection::ScreenBounds(const Area& local) const {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const Vec2& corner : {local.min, Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
    const std::optional<Vec2> point = ToScreen(corner);
    if (!point) return {};
    low = glm::min(low, *point);
    high = glm::max(high, *point);
  }
  return {low, high};
}

float Projection::PixelsPerUnit() const {
  if (!(Depth() > kLeastDepth)) return 0;
  const Vec2 pivot = Vec2(plane_[2]) / Depth();
  // This is the derivative of the screen point along local x, taken at the pivot.
  return glm::length(Vec2(plane_[0]) - pivot * plane_[0].z) / Depth();
}

Mat4 LocalMatrix(const SceneObject& object) {
  return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

Area Intersection(const Area& a, const Area& b) {
  const Vec2 low = glm::max(a.min, b.min);
  // Areas that lie apart, such as 0 to 2 and 5 to 6, give 5 to 5.
  return {low, glm::max(low, glm::min(a.max, b.max))};
}

bool HasExtent(const Area& area) { return area.max.x > area.min.x && area.max.y > area.min.y; }

}  // namespace engine::ui
