#pragma once

#include <optional>

#include "engine/navigation/nav_path.h"

namespace engine {

/// Questions about the walkable ground of the scene's `NavSurface`. With no surface they quietly find nothing.
class Navigation {
 public:
  /// The short way between the points, each first moved to the nearest ground within 5 m.
  static NavPath FindPath(Vec3 from, Vec3 to, NavAreaMask areas = kAllNavAreas);
  /// The nearest walkable point within `radius`, height included.
  static std::optional<Vec3> NearestPoint(Vec3 point, float radius);
  /// Walks straight over the ground nearest to `from`, ignoring the height of `to`. Nothing when the way is free.
  static std::optional<NavHit> Raycast(Vec3 from, Vec3 to);
};

}  // namespace engine
