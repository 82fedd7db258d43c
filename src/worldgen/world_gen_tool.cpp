/*
 * Answers questions about polygons on the ground, mostly by gathering a result over the sides that
 * `ForEachEdge` visits, the closing one included. No state is kept between calls.
 */
#include "worldgen/world_gen_tool.h"

#include <numeric>

namespace Thornvale::WorldGen {

using namespace engine;

bool WorldGenTool::IsPointInPolygon(Vec3 point, Polygon polygon) {
  bool inside = false;
  ForEachEdge(polygon, [&](Vec3 from, Vec3 to) {
    // A corner level with the point counts as above it for both its sides, so a crossing there is
    // not counted twice. Level sides never span, which keeps the division below from dividing by
    // zero.
    const bool spans = (point.z < from.z) != (point.z < to.z);
    if (spans && point.x - to.x < (from.x - to.x) * (point.z - to.z) / (from.z - to.z)) inside = !inside;
  });
  return inside;
}

bool WorldGenTool::IsPolygonInReach(Vec3 center, float radius, Polygon polygon) {
  bool in_reach = IsPointInPolygon(center, polygon);
  ForEachEdge(polygon, [&](Vec3 from, Vec3 to) {
    const Vec3 side = Flat(to - from);
    const Vec3 offset = Flat(center - from);
    const float along = Clamp(Dot(offset, Normalized(side)), 0, Length(side));
    in_reach = in_reach || Distance(offset, Normalized(side) * along) < radius;
  });
  return in_reach;
}

float WorldGenTool::AreaSizePolygon(Polygon polygon) {
  float twice_area = 0;
  // A rectangle of 2 by 3 sums to 12 or -12, depending on its turn, and so has an area of 6.
  ForEachEdge(polygon, [&](Vec3 from, Vec3 to) { twice_area += from.x * to.z - to.x * from.z; });
  return std::abs(twice_area) * 0.5F;
}

Bounds WorldGenTool::GetPolygonBounds(Polygon polygon) {
  Bounds bounds = Bounds::Empty();
  for (const Vec3& corner : polygon) bounds.Add(Flat(corner));
  return bounds;
}

Vec3 WorldGenTool::GetPolygonCenter(Polygon polygon) {
  return std::accumulate(polygon.begin(), polygon.end(), kZero) / static_cast<float>(polygon.size());
}

float WorldGenTool::GetEdgeDist(Vec3 pos, Vec3 a, Vec3 b) { return Length(Cross(Normalized(b - a), pos - a)); }

}  // namespace Thornvale::WorldGen
