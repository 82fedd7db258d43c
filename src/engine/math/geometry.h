#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// A half-line with a unit direction.
struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Ray() = default;
  Ray(Vec3 from, Vec3 towards) : origin(from), direction(Normalized(towards)) {}

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An endless plane.
struct Plane {
  Vec3 normal = kUp;
  float offset = 0;  ///< Dot(normal, p) for every point p of the plane.

  Plane() = default;
  Plane(Vec3 facing, Vec3 point) : normal(Normalized(facing)), offset(Dot(normal, point)) {}

  /// Positive on the side that the normal points to.
  float SignedDistance(Vec3 point) const { return Dot(normal, point) - offset; }
  Vec3 ClosestPoint(Vec3 point) const { return point - normal * SignedDistance(point); }
  /// How far along the ray the plane lies; nothing when it is parallel or behind.
  std::optional<float> Intersect(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (approach == 0) return std::nullopt;
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance > 0 ? std::optional(distance) : std::nullopt;
  }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min;
  Vec3 max;

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5F, center + size * 0.5F}; }
  /// Contains nothing, and becomes exactly what is first added to it.
  static Bounds Empty() { return {Vec3(kInfinity), Vec3(-kInfinity)}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() * 0.5F; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  /// The box around this one after the transform.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    return Around(
        Vec3(matrix * Vec4(Center(), 1)),
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
  }
};

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * 0.5F; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool Encloses(const Rect& other) const {
    return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
  }
  /// Adds to `left` what of this lies outside `hole`, in at most four rectangles: bands below and above, and pieces
  /// to either side.
  void Subtract(const Rect& hole, std::vector<Rect>& left) const;
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
