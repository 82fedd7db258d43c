/*
 * Divides a square into cells around random sites. `Generate` draws the sites, adds four far ones,
 * has `GenerateVoronoiDiagram` take the cells' edges from a triangulation, and lets `ClipDiagram`
 * chain those edges into borders and cut them to the square. The result replaces the static
 * `sites` and `cells`, so a caller must read them before the next call. Sites and colours both
 * come from the global generator, so draws made afterwards depend on how many were made here.
 */
#include "worldgen/voronoi.h"

#include <algorithm>

#include "engine/math/random.h"

namespace Thornvale::WorldGen {

using engine::Random;

namespace {

constexpr double kFarSiteDistance = 3;  // in map sizes
constexpr double kSameCorner = 0.1;     // metres

/// The inside is where the normal points.
struct Plane {
  Point pos;
  Point normal;

  double DistanceTo(Point point) const { return glm::dot(normal, point - pos); }
};

bool IsSameCorner(Point a, Point b) { return glm::distance(a, b) < kSameCorner; }

// Edges too short to matter go first: one whose ends count as the same corner would follow itself
// in `ChainEdges`. The rest then all turn the same way around the site, so that one edge ends
// where the next begins.
void OrientEdgesClockwise(VoronoiCell& cell) {
  std::erase_if(cell.edges, [](const VoronoiEdge& edge) { return IsSameCorner(edge.v1, edge.v2); });
  for (auto& [v1, v2] : cell.edges) {
    if (SignedArea(v1, v2, cell.sitePos) > 0) std::swap(v1, v2);
  }
}

/// Stops at the gap of an open cell.
std::vector<Point> ChainEdges(const std::vector<VoronoiEdge>& edges) {
  if (edges.empty()) return {};
  std::vector<Point> border{edges.front().v2};
  // Edges AB, BC, CD and DA give the corners B, C, D, A. The size limit ends the walk once around
  // a closed cell.
  while (border.size() < edges.size()) {
    const auto next = std::find_if(edges.begin() + 1, edges.end(),
                                   [&](const VoronoiEdge& edge) { return IsSameCorner(edge.v1, border.back()); });
    if (next == edges.end()) break;
    border.push_back(next->v2);
  }
  return border;
}

std::vector<Point> ClipPolygon(const std::vector<Point>& polygon, const Plane& plane) {
  std::vector<Point> clipped;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point& from = polygon[i];
    const Point& to = polygon[(i + 1) % polygon.size()];
    const double d1 = plane.DistanceTo(from);
    const double d2 = plane.DistanceTo(to);
    // The ends lie on different sides here, so the divisor cannot be zero. With distances 2 and -1
    // the cut is at 2 / 3 of the way.
    if ((d1 > 0) != (d2 > 0)) clipped.push_back(from + (to - from) * (d1 / (d1 - d2)));
    if (d2 > 0) clipped.push_back(to);
  }
  return clipped;
}

}  // namespace

void Voronoi::Generate(float map_size, float nb_points) {
  sites.clear();
  // A fractional count rounds up: 2.5 gives three sites.
  while (static_cast<float>(sites.size()) < nb_points) {
    const float x = Random::Range(-map_size, map_size);
    const float z = Random::Range(-map_size, map_size);
    sites.emplace_back(x, z);
  }
  // These four close the cells of all the others.
  const double far = kFarSiteDistance * map_size;
  sites.insert(sites.end(), {Point(0, far), Point(0, -far), Point(far, 0), Point(-far, 0)});

  cells = GenerateVoronoiDiagram(sites);
  ClipDiagram(cells, map_size);
  for (VoronoiCell& cell : cells) {
    cell.color.r = Random::Value();
    cell.color.g = Random::Value();
    cell.color.b = Random::Value();
  }
}

std::vector<VoronoiCell> Voronoi::GenerateVoronoiDiagram(const std::vector<Point>& points) {
  const Triangulation mesh = TriangulateByFlippingEdges(points);
  std::vector<Point> corners;
  for (const int first : mesh.triangles) {
    const HalfEdge& edge = mesh.edges[first];
    // Corners are stored in the order of the triangles, since `edge.t` is used as their index
    // below.
    corners.push_back(
        CalculateCircleCenter(points[edge.v], points[mesh.edges[edge.nextEdge].v], points[mesh.StartOf(edge)]));
  }

  std::vector<VoronoiCell> diagram;
  const auto cell_at = [&diagram](Point site) -> VoronoiCell& {
    // Sites are matched by exact equality, so equal points share a cell.
    const auto found = std::ranges::find(diagram, site, &VoronoiCell::sitePos);
    return found != diagram.end() ? *found : diagram.emplace_back(VoronoiCell{.sitePos = site});
  };
  for (const int first : mesh.triangles) {
    for (const int side : {first, mesh.edges[first].nextEdge, mesh.edges[first].prevEdge}) {
      const HalfEdge& edge = mesh.edges[side];
      // A side with no triangle beyond it has no second corner, which leaves the cell of an
      // outermost site open.
      if (edge.oppositeEdge == HalfEdge::kNone) continue;
      cell_at(points[mesh.StartOf(edge)]).edges.push_back({corners[edge.t], corners[mesh.edges[edge.oppositeEdge].t]});
    }
  }
  return diagram;
}

void Voronoi::ClipDiagram(std::vector<VoronoiCell>& diagram, double halfWidth) {
  for (VoronoiCell& cell : diagram) {
    OrientEdgesClockwise(cell);
    cell.borderCoordinates = ChainEdges(cell.edges);
    for (const Point& inward : {Point(1, 0), Point(0, 1), Point(-1, 0), Point(0, -1)}) {
      // For the normal (1, 0) and a half width of 200 the plane passes through (-200, 0) and keeps
      // what lies to its right.
      cell.borderCoordinates = ClipPolygon(cell.borderCoordinates, {-inward * halfWidth, inward});
    }
  }
}

}  // namespace Thornvale::WorldGen
