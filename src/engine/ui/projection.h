#pragma once

#include <optional>

#include "engine/ui/rect.h"

namespace engine::ui {

/// Maps the plane of an element to the screen and back.
class Projection {
 public:
  /// `to_screen` leads from the element's space to homogeneous pixels.
  explicit Projection(const Mat4& to_screen);

  /// Empty behind the camera.
  std::optional<Vec2> ToScreen(Vec2 local_point) const;
  /// Empty when the element has no extent, as at a scale of 0, or is behind the camera.
  std::optional<Vec2> ToLocal(Vec2 screen_point) const;
  /// Empty if a corner is behind the camera.
  Area ScreenBounds(const Area& local) const;

  /// Pixels to a unit, at the element's pivot.
  float PixelsPerUnit() const;
  /// The pivot's depth before the camera, on a world canvas.
  float Depth() const { return plane_[2].z; }

 private:
  glm::mat3 plane_;
};

/// From the object's space to its parent's.
Mat4 LocalMatrix(const SceneObject& object);

/// The area that both have; of no size if there is none.
Area Intersection(const Area& a, const Area& b);
bool HasExtent(const Area& area);

}  // namespace engine::ui
