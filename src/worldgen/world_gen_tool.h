#pragma once

#include <span>

#include "engine/math/geometry.h"

namespace Thornvale::WorldGen {

/// Measures polygons as seen from above. Each needs at least one corner.
class WorldGenTool {
 public:
  using Polygon = std::span<const engine::Vec3>;

  static bool IsPointInPolygon(engine::Vec3 point, Polygon polygon);
  /// Whether any part of the polygon lies within `radius` of `center`.
  static bool IsPolygonInReach(engine::Vec3 center, float radius, Polygon polygon);
  static float AreaSizePolygon(Polygon polygon);
  static engine::Bounds GetPolygonBounds(Polygon polygon);
  /// The mean of the corners.
  static engine::Vec3 GetPolygonCenter(Polygon polygon);
  /// In three dimensions, to the endless line through `a` and `b`.
  static float GetEdgeDist(engine::Vec3 pos, engine::Vec3 a, engine::Vec3 b);

  /// Calls `visit` with the two ends of each side.
  template <class Visit>
  static void ForEachEdge(Polygon polygon, Visit visit) {
    for (size_t i = 0; i < polygon.size(); ++i) visit(polygon[i], polygon[(i + 1) % polygon.size()]);
  }
};

}  // namespace Thornvale::WorldGen
