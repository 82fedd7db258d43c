/*
 * Answers path, nearest-point and ray queries over baked tiles by way of Detour. A path snaps both
 * ends to the mesh and tries a straight walk; failing that, it searches for a run of polygons and
 * finds the corners along it. The straight walk serves rays, that shortcut and the pruning of
 * corners alike, so a change to its tolerance affects all three. A path search writes to scratch
 * held by the mesh, so two searches must not overlap.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <bit>

#include "engine/core/log.h"
#include "engine/navigation/mesh_baker.h"

namespace engine {
namespace {

constexpr int kMaxSearchNodes = 16384;
constexpr int kMaxPathPolygons = 2048;
constexpr int kMaxPathCorners = 256;
constexpr int kMaxRayPolygons = 512;
constexpr int kPolygonIdBits = 22;  // Shared between the number of a tile and of a polygon in it.

constexpr float kUsualSnapRadius = 0.5F;  // Metres.
constexpr float kMaxSnapRadius = 5;       // Metres.
constexpr float kSameFloorHeight = 0.5F;  // Metres.
constexpr float kEdgeClearance = 0.002F;  // Metres.

const dtQueryFilter kAnyGround;

void Check(dtStatus status) {
  if (dtStatusFailed(status)) throw Error("the navigation mesh is too large; give its surface a larger cell_size");
}

}  // namespace

NavMesh::NavMesh(BakedMesh baked)
    : mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()), corridor_(kMaxPathPolygons) {
  const TileGrid& grid = baked.grid;
  // Room for every tile of the grid, since one that had no ground may gain some when it is baked again.
  const glm::ivec2 count = grid.Count();
  // Detour numbers tiles and polygons in whole bits of one 32-bit reference and needs 10 bits left
  // over. A grid of 10 by 12 has 120 places, rounded up to 128: 7 bits for tiles and 15 for
  // polygons, so up to 32768 polygons a tile.
  const int max_tiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(count.x * count.y)));
  const dtNavMeshParams layout{.orig = {grid.min.x, grid.min.y, grid.min.z},
                               .tileWidth = grid.TileSize(),
                               .tileHeight = grid.TileSize(),
                               .maxTiles = max_tiles,
                               .maxPolys = (1 << kPolygonIdBits) / max_tiles};
  Check(mesh_->init(&layout));
  for (BakedTile& tile : baked.tiles) Add(tile);
  Check(query_->init(mesh_.get(), kMaxSearchNodes));
}

NavMesh::~NavMesh() = default;

void NavMesh::ReplaceTiles(std::span<const glm::ivec2> places, std::span<BakedTile> tiles) {
  for (size_t i = 0; i < places.size(); ++i) {
    // Detour refuses a tile where one lies already, so the old one goes first; the mesh frees its
    // data itself.
    const dtTileRef old = mesh_->getTileRefAt(places[i].x, places[i].y, 0);
    if (old) Check(mesh_->removeTile(old, nullptr, nullptr));
    if (tiles[i].data) Add(tiles[i]);
  }
}

void NavMesh::Add(BakedTile& tile) {
  // The check comes before the release: when adding fails, the tile still owns its data and frees
  // it.
  Check(mesh_->addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr));
  (void)tile.data.release();  // The mesh owns it now.
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, NavAreaMask areas) {
  const std::optional<Spot> start = Snap(from);
  const std::optional<Spot> goal = Snap(to);
  if (!start || !goal || !(areas & kWalkableArea)) return {};
  if (CanWalkStraight(*start, goal->point)) return {NavPath::Status::kComplete, {start->point, goal->point}};

  int count = 0;
  query_->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &kAnyGround, corridor_.data(),
                   &count, kMaxPathPolygons);
  if (count == 0) return {};
  const std::span<const Polygon> route(corridor_.data(), count);
  const bool arrives = route.back() == goal->polygon;
  // A search that cannot reach the goal ends in the polygon it found nearest to it, so the path
  // stops at the closest point there.
  const Vec3 end = arrives ? goal->point : ClosestPointOn(route.back(), goal->point);
  return {arrives ? NavPath::Status::kComplete : NavPath::Status::kPartial, Corners(route, start->point, end)};
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point, float radius) const {
  const std::optional<Spot> spot = NearestSpot(point, radius);
  return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<NavHit> NavMesh::Raycast(Vec3 from, Vec3 to) const {
  const std::optional<Spot> start = Snap(from);
  if (!start) return std::nullopt;
  Walk walk = WalkStraight(*start, to);
  // The ray's height is a straight blend between its ends, so the hit is brought back to the
  // ground.
  if (walk.hit) walk.hit->point = ClosestPointOn(walk.last_polygon, walk.hit->point);
  return walk.hit;
}

std::optional<NavMesh::Spot> NavMesh::NearestSpot(Vec3 point, float radius) const {
  const Vec3 reach(radius);
  Spot spot;
  query_->findNearestPoly(&point.x, &reach.x, &kAnyGround, &spot.polygon, &spot.point.x);
  // The search box reaches past the radius at its corners, 0.87 away for a radius of 0.5, so the
  // distance is tested as well.
  if (!spot.polygon || glm::distance(point, spot.point) > radius) return std::nullopt;
  return spot;
}

std::optional<NavMesh::Spot> NavMesh::Snap(Vec3 point) const {
  // Most points are on the mesh already, and a narrow search is much cheaper.
  const std::optional<Spot> near = NearestSpot(point, kUsualSnapRadius);
  return near ? near : NearestSpot(point, kMaxSnapRadius);
}

Vec3 NavMesh::ClosestPointOn(Polygon polygon, Vec3 point) const {
  Vec3 closest = point;
  query_->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
  return closest;
}

/// From exactly on an edge, rounding would decide whether a ray starts on the mesh at all.
Vec3 NavMesh::JustInside(Spot spot) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  // This lookup checks nothing: the polygon must still be valid in this mesh.
  mesh_->getTileAndPolyByRefUnsafe(spot.polygon, &tile, &polygon);
  Vec3 sum(0);
  for (const int vertex : std::span(polygon->verts, polygon->vertCount)) {
    const float* corner = tile->verts + static_cast<ptrdiff_t>(3) * vertex;
    sum += Vec3(corner[0], corner[1], corner[2]);
  }
  // Detour's polygons are convex, so a step toward the mean of the corners leads inside.
  return MoveTowards(spot.point, sum / static_cast<float>(polygon->vertCount), kEdgeClearance);
}

NavMesh::Walk NavMesh::WalkStraight(Spot from, Vec3 to) const {
  const Vec3 start = JustInside(from);
  std::array<Polygon, kMaxRayPolygons> crossed;
  int count = 0;
  float share = 0;
  Vec3 normal(0);
  query_->raycast(from.polygon, &start.x, &to.x, &kAnyGround, &share, &normal.x, crossed.data(), &count,
                  kMaxRayPolygons);
  Walk walk{count > 0 ? crossed[count - 1] : from.polygon};
  // Detour gives a huge share when nothing is hit, hence the cap. Over 10 metres, a share of
  // 0.9999 stops 1 millimetre short and counts as arriving; 0.99 stops 10 centimetres short and is
  // a hit.
  const bool arrives = (1 - std::min(share, 1.0F)) * glm::distance(start, to) < kEdgeClearance;
  if (!arrives) walk.hit = NavHit{glm::mix(start, to, share), normal};
  return walk;
}

bool NavMesh::CanWalkStraight(Spot from, Vec3 to) const {
  // A ray is blind to height: it may well end on the floor below the goal.
  const Walk walk = WalkStraight(from, to);
  return !walk.hit && std::abs(ClosestPointOn(walk.last_polygon, to).y - to.y) < kSameFloorHeight;
}

std::vector<Vec3> NavMesh::Corners(std::span<const Polygon> route, Vec3 start, Vec3 end) const {
  std::array<Vec3, kMaxPathCorners> points;
  std::array<Polygon, kMaxPathCorners> polygons;
  int count = 0;
  query_->findStraightPath(&start.x, &end.x, route.data(), static_cast<int>(route.size()), &points[0].x, nullptr,
                           polygons.data(), &count, kMaxPathCorners);

  // The route also bends where tiles meet on open ground. Only the corners that lead round something are kept.
  std::vector<Vec3> corners{start};
  Spot last{route.front(), start};
  for (int i = 1; i + 1 < count; ++i) {
    // Take points A, B, C, D: if C can be reached straight from A, B is dropped; if D then cannot,
    // C is kept, giving A, C, D.
    if (CanWalkStraight(last, points[i + 1])) continue;
    // Detour may name no polygon for a corner at the end of the route, so the last one stands in.
    last = {polygons[i] ? polygons[i] : route.back(), points[i]};
    corners.push_back(last.point);
  }
  corners.push_back(end);
  return corners;
}

}  // namespace engine
