/*
 * Turns the triangles of one tile into a block of Detour data by way of Recast. The triangles
 * become voxels over the tile and a border around it; ground inside filled shapes and close to
 * edges is taken away, and the rest is grouped into regions, outlined, cut into polygons and
 * packed. The stages hand their results on through the baker's members, so their order is fixed
 * and one baker serves one tile. A failing stage throws, and the Recast objects in the members are
 * freed as the baker goes.
 */
#include "engine/navigation/tile_baker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <numeric>

#include "engine/core/log.h"
#include "engine/navigation/bake_input.h"
#include "engine/navigation/nav_path.h"

namespace engine {
namespace {

constexpr float kCellHeight = 0.05F;       // Metres.
constexpr float kMinIslandArea = 1.5F;     // Square metres; drops the tops of crates and posts.
constexpr float kMergedRegionArea = 40;    // Square metres; smaller regions join their neighbours.
constexpr float kMaxOutlineError = 1.1F;   // Cells.
constexpr float kHeightSampleSpacing = 1;  // Metres.
constexpr float kMaxHeightError = 0.07F;   // Metres.

void Check(bool succeeded, std::string_view stage) {
  if (!succeeded) throw Error(fmt::format("baking the navigation mesh failed at its {}", stage));
}

/// The planes that bound a convex shape, as an outward normal and an offset.
std::vector<Vec4> FacesOf(const BakeShape& shape) {
  std::vector<Vec4> faces;
  for (size_t i = 0; i < shape.corners.size(); i += 3) {
    const Vec3 corner = shape.corners[i];
    // Left at its own length, because only the sign of a point's distance is used. A triangle
    // without area gives a zero plane, which has every point behind it.
    const Vec3 normal = glm::cross(shape.corners[i + 1] - corner, shape.corners[i + 2] - corner);
    faces.emplace_back(normal, -glm::dot(normal, corner));
  }
  return faces;
}

/// The stages that turn triangles into voxels, voxels into outlines, and outlines into polygons.
class TileBaker {
 public:
  // Headroom is rounded up, so that no gap lower than the walker passes: 1.83 m is 36.6 cells and
  // becomes 37. The step goes to the nearest cell.
  TileBaker(const TileInput& input, const TileGrid& grid, const BakeSettings& settings)
      : input_(input),
        grid_(grid),
        settings_(settings),
        headroom_(static_cast<int>(std::ceil(settings.agent_height / kCellHeight))),
        climb_(static_cast<int>(std::round(settings.step_height / kCellHeight))) {}

  BakedTile Bake() {
    Rasterize();
    for (const BakeShape* shape : input_.filled_shapes) RemoveGroundInside(*shape);
    // Erosion comes after the filled shapes are cut out, so that the walker's radius is kept from
    // their sides too.
    Check(rcErodeWalkableArea(&context_, grid_.radius_cells, *ground_), "erosion");
    BuildPolygons();
    // Detour refuses to pack a tile without polygons, so bare tiles return here with null data
    // instead of failing.
    return polygons_->npolys > 0 ? Pack() : BakedTile();
  }

 private:
  template <typename T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  void Rasterize() {
    const int width = TileGrid::kTileCells + 2 * grid_.BorderCells();
    // With a radius of 2 cells the border is 5: tile 1 starts at cell 96 - 5 = 91 and is 106 cells
    // wide, while tile 0 starts 5 cells outside the grid's box.
    const Vec2 corner = Vec2(input_.place * TileGrid::kTileCells - grid_.BorderCells()) * grid_.cell_size;
    const Vec3 min = grid_.min + Vec3(corner.x, 0, corner.y);
    const Vec3 max(min.x + width * grid_.cell_size, grid_.max.y, min.z + width * grid_.cell_size);
    rcHeightfield solid;
    Check(rcCreateHeightfield(&context_, solid, width, width, &min.x, &max.x, grid_.cell_size, kCellHeight), "voxels");

    const std::vector<unsigned char> areas = TriangleAreas();
    Check(rcRasterizeTriangles(&context_, &input_.corners[0].x, areas.data(), static_cast<int>(areas.size()), solid,
                               climb_),
          "voxels");
    // This filter makes low obstacles walkable again, so it runs first; later it could bring back
    // spans that the other two had ruled out.
    rcFilterLowHangingWalkableObstacles(&context_, climb_, solid);
    rcFilterLedgeSpans(&context_, headroom_, climb_, solid);
    rcFilterWalkableLowHeightSpans(&context_, headroom_, solid);
    Check(rcBuildCompactHeightfield(&context_, headroom_, climb_, solid, *ground_), "ground");
  }

  std::vector<unsigned char> TriangleAreas() {
    const int corner_count = static_cast<int>(input_.corners.size());
    std::vector<int> indices(corner_count);
    std::iota(indices.begin(), indices.end(), 0);
    // Recast writes only to triangles flat enough to walk on. The steep ones keep this value and
    // are still rasterized, as obstacles.
    std::vector<unsigned char> areas(corner_count / 3, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context_, settings_.max_slope, &input_.corners[0].x, corner_count, indices.data(),
                            corner_count / 3, areas.data());
    return areas;
  }

  /// Only surfaces become voxels, so the floor under a tall block would pass for a closed room.
  void RemoveGroundInside(const BakeShape& shape) {
    const std::vector<Vec4> faces = FacesOf(shape);
    const Vec3 origin(ground_->bmin[0], ground_->bmin[1], ground_->bmin[2]);
    // The bounds merely narrow down the columns, clamped to the tile; the test against the faces
    // decides.
    const glm::ivec3 first = glm::max(glm::ivec3((shape.bounds.min - origin) / grid_.cell_size), 0);
    const glm::ivec3 last = glm::min(glm::ivec3((shape.bounds.max - origin) / grid_.cell_size), ground_->width - 1);
    for (int z = first.z; z <= last.z; ++z) {
      for (int x = first.x; x <= last.x; ++x) {
        const rcCompactCell& column = ground_->cells[x + z * ground_->width];
        for (int i = column.index; i < column.index + column.count; ++i) {
          // Tested one step above the ground, so that a shape low enough to step onto removes
          // nothing. With a step of 0.4 m and a crate 1 m tall, the floor's point at 0.4 is inside
          // and goes, while the top's at 1.4 is outside and stays.
          const Vec3 knee = origin + Vec3((x + 0.5F) * grid_.cell_size, (ground_->spans[i].y + climb_) * kCellHeight,
                                          (z + 0.5F) * grid_.cell_size);
          const auto is_behind = [&](Vec4 face) { return glm::dot(face, Vec4(knee, 1)) <= 0; };
          if (std::ranges::all_of(faces, is_behind)) ground_->areas[i] = RC_NULL_AREA;
        }
      }
    }
  }

  void BuildPolygons() {
    // Recast counts areas in cells: with cells of 0.25 m, 1.5 square metres are 24 cells and 40
    // are 640.
    const auto cells = [this](float area) { return static_cast<int>(area / (grid_.cell_size * grid_.cell_size)); };
    Check(rcBuildDistanceField(&context_, *ground_), "regions");
    Check(rcBuildRegions(&context_, *ground_, grid_.BorderCells(), cells(kMinIslandArea), cells(kMergedRegionArea)),
          "regions");
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // The zero sets no longest edge, so a long straight border is not split.
    Check(rcBuildContours(&context_, *ground_, kMaxOutlineError, 0, *outlines), "outlines");
    Check(rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *polygons_), "polygons");
    Check(rcBuildPolyMeshDetail(&context_, *polygons_, *ground_, kHeightSampleSpacing, kMaxHeightError, *heights_),
          "heights");
  }

  BakedTile Pack() {
    // Detour's default filter passes over polygons that have no flag set, and Recast leaves them
    // all at zero.
    std::fill_n(polygons_->flags, polygons_->npolys, kWalkableArea);
    dtNavMeshCreateParams tile{
        .verts = polygons_->verts,
        .vertCount = polygons_->nverts,
        .polys = polygons_->polys,
        .polyFlags = polygons_->flags,
        .polyAreas = polygons_->areas,
        .polyCount = polygons_->npolys,
        .nvp = polygons_->nvp,
        .detailMeshes = heights_->meshes,
        .detailVerts = heights_->verts,
        .detailVertsCount = heights_->nverts,
        .detailTris = heights_->tris,
        .detailTriCount = heights_->ntris,
        .tileX = input_.place.x,
        .tileY = input_.place.y,
        .walkableHeight = settings_.agent_height,
        .walkableRadius = settings_.agent_radius,
        .walkableClimb = settings_.step_height,
        .cs = grid_.cell_size,
        .ch = kCellHeight,
        .buildBvTree = true,
    };
    // The polygon mesh's bounds already leave out the border, unlike those of the voxels.
    rcVcopy(tile.bmin, polygons_->bmin);
    rcVcopy(tile.bmax, polygons_->bmax);
    unsigned char* data = nullptr;
    BakedTile baked;
    Check(dtCreateNavMeshData(&tile, &data, &baked.size), "packing");
    baked.data.reset(data);
    return baked;
  }

  const TileInput& input_;
  const TileGrid& grid_;
  const BakeSettings& settings_;
  const int headroom_;  ///< Cells.
  const int climb_;     ///< Cells.
  // Without logging, a failure shows only in the return values, hence the `Check` round the calls.
  rcContext context_{false};
  Owned<rcCompactHeightfield> ground_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// The data comes from Detour's own allocator and has to go back to it.
void BakedTile::Free::operator()(unsigned char* data) const { dtFree(data); }

BakedTile BakeTile(const TileInput& input, const TileGrid& grid, const BakeSettings& settings) {
  // `Rasterize` takes the address of the first corner, so there must be one.
  if (input.corners.empty()) return {};
  return TileBaker(input, grid, settings).Bake();
}

}  // namespace engine
