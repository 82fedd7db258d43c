#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/nav_path.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

struct BakedMesh;
struct BakedTile;

/// Baked walkable ground and the searches over it. It knows nothing of scenes; `Navigation` describes the queries.
class NavMesh {
 public:
  /// `baked` must hold a tile.
  explicit NavMesh(BakedMesh baked);
  ~NavMesh();

  /// Puts `tiles` of the same grid in the place of those at `places`, one to a place; one without data leaves a gap.
  void ReplaceTiles(std::span<const glm::ivec2> places, std::span<BakedTile> tiles);

  NavPath FindPath(Vec3 from, Vec3 to, NavAreaMask areas);
  std::optional<Vec3> NearestPoint(Vec3 point, float radius) const;
  std::optional<NavHit> Raycast(Vec3 from, Vec3 to) const;

  /// The library's own mesh, to measure against.
  const dtNavMesh& Tiles() const { return *mesh_; }

 private:
  using Polygon = unsigned;

  /// A point on the mesh.
  struct Spot {
    Polygon polygon = 0;
    Vec3 point;
  };

  /// How a straight walk ends: in which polygon, and at which edge unless it arrived.
  struct Walk {
    Polygon last_polygon = 0;
    std::optional<NavHit> hit;
  };

  void Add(BakedTile& tile);
  std::optional<Spot> NearestSpot(Vec3 point, float radius) const;
  std::optional<Spot> Snap(Vec3 point) const;
  Vec3 ClosestPointOn(Polygon polygon, Vec3 point) const;
  Vec3 JustInside(Spot spot) const;
  Walk WalkStraight(Spot from, Vec3 to) const;
  bool CanWalkStraight(Spot from, Vec3 to) const;
  std::vector<Vec3> Corners(std::span<const Polygon> route, Vec3 start, Vec3 end) const;

  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
  std::vector<Polygon> corridor_;  ///< Scratch for the polygons of a path.
};

}  // namespace engine
