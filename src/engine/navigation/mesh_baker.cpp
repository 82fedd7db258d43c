/*
 * Bakes world-space shapes into navigation tiles. A full bake lays out a grid, sorts the triangles
 * into the tiles they reach, bakes those tiles in parallel and drops the ones without ground. A
 * partial bake enters at the sorting step with an existing grid and a list of places, and keeps a
 * result for each place. The sorted tiles point back at the caller's shapes, which must stay alive
 * until baking ends.
 */
#include "engine/navigation/mesh_baker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/navigation/bake_input.h"

namespace engine {
namespace {

/// About what one core bakes in a second.
constexpr float kAffordableCells = 2.5e6F;
constexpr int kMostCellsPerRadius = 3;

/// A whole number of cells to the radius keeps the margin round obstacles from being rounded up.
float AffordableCellSize(float area, float radius) {
  // For 100 by 100 metres and a radius of 0.3, sqrt(250) * 0.3 is 4.7, cut to 4 and then to 3, so
  // cells are 0.1. At 440 by 440 it is 1.08, so cells are 0.3; larger areas stay there and exceed
  // the budget.
  const float cells_per_radius = std::floor(radius * std::sqrt(kAffordableCells / area));
  return radius / std::clamp(cells_per_radius, 1.0F, static_cast<float>(kMostCellsPerRadius));
}

/// Nothing when the baked box holds no geometry.
std::optional<TileGrid> LayOutGrid(std::span<const BakeShape* const> shapes, const BakeSettings& settings) {
  Bounds geometry = Bounds::Empty();
  for (const BakeShape* shape : shapes) geometry.Add(shape->bounds);

  TileGrid grid;
  grid.min = glm::max(geometry.min, settings.center - settings.size / 2.0F);
  // Headroom lets the walker stand on the highest geometry; without it a single level floor would
  // have no height and be refused below.
  grid.max = glm::min(geometry.max + kUp * settings.agent_height, settings.center + settings.size / 2.0F);
  const Vec3 size = grid.max - grid.min;
  if (size.x <= 0 || size.y <= 0 || size.z <= 0) return std::nullopt;
  grid.cell_size =
      settings.cell_size > 0 ? settings.cell_size : AffordableCellSize(size.x * size.z, settings.agent_radius);
  // A cell size set by hand need not divide the radius: 0.3 over 0.25 is 1.2, which gives 1. The
  // lower limit keeps one cell when cells are much larger than the radius.
  grid.radius_cells = std::max(1, static_cast<int>(std::round(settings.agent_radius / grid.cell_size)));
  return grid;
}

/// Hands each tile that is asked for the geometry that reaches into it or its border.
class TileSorter {
 public:
  TileSorter(const TileGrid& grid, std::span<const glm::ivec2> places)
      : grid_(grid),
        count_(grid.Count()),
        index_(static_cast<std::size_t>(count_.x) * count_.y, -1),
        tiles_(places.size()) {
    // The places are read here and not kept, so a temporary list will do.
    for (size_t i = 0; i < places.size(); ++i) {
      tiles_[i].place = places[i];
      index_[places[i].y * count_.x + places[i].x] = static_cast<int>(i);
    }
  }

  void Add(const BakeShape& shape) {
    for (auto corner = shape.corners.begin(); corner != shape.corners.end(); corner += 3) {
      const Vec3 min = glm::min(corner[0], glm::min(corner[1], corner[2]));
      const Vec3 max = glm::max(corner[0], glm::max(corner[1], corner[2]));
      ForTilesNear(min, max, [&](TileInput& tile) { tile.corners.insert(tile.corners.end(), corner, corner + 3); });
    }
    if (!shape.convex) return;
    ForTilesNear(shape.bounds.min, shape.bounds.max, [&](TileInput& tile) { tile.filled_shapes.push_back(&shape); });
  }

  std::span<const TileInput> Tiles() const { return tiles_; }

 private:
  void ForTilesNear(Vec3 min, Vec3 max, auto visit) {
    const TileRange range = grid_.TilesNear({min, max});
    for (int row = range.first.y; row <= range.last.y; ++row) {
      for (int column = range.first.x; column <= range.last.x; ++column) {
        // Tiles that were not asked for have -1 and are passed over, which lets a partial bake be
        // given all shapes.
        const int index = index_[row * count_.x + column];
        if (index >= 0) visit(tiles_[index]);
      }
    }
  }

  const TileGrid& grid_;
  glm::ivec2 count_;
  std::vector<int> index_;  ///< Of each tile of the grid in `tiles_`, or -1.
  std::vector<TileInput> tiles_;
};

std::vector<glm::ivec2> AllPlaces(const TileGrid& grid) {
  const glm::ivec2 count = grid.Count();
  std::vector<glm::ivec2> places;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) places.emplace_back(column, row);
  }
  return places;
}

std::vector<BakedTile> BakeInParallel(std::span<const TileInput> inputs, const TileGrid& grid,
                                      const BakeSettings& settings, const std::atomic<bool>* cancelled = nullptr) {
  std::vector<BakedTile> tiles(inputs.size());
  // Each call writes to its own slot alone, so results keep the order of the inputs whichever
  // finishes first.
  ParallelFor(inputs.size(), [&](size_t i) {
    if (cancelled && *cancelled) return;
    tiles[i] = BakeTile(inputs[i], grid, settings);
  });
  return tiles;
}

}  // namespace

BakedMesh BakeMesh(std::span<const BakeShape* const> shapes, const BakeSettings& settings) {
  if (settings.agent_radius <= 0) throw Error("a navigation mesh needs an agent radius above 0");
  const std::optional<TileGrid> grid = LayOutGrid(shapes, settings);
  if (!grid) return {};
  TileSorter sorter(*grid, AllPlaces(*grid));
  for (const BakeShape* shape : shapes) sorter.Add(*shape);
  BakedMesh mesh{*grid, BakeInParallel(sorter.Tiles(), *grid, settings)};
  std::erase_if(mesh.tiles, [](const BakedTile& tile) { return !tile.data; });
  return mesh;
}

std::vector<BakedTile> BakeTiles(std::span<const BakeShape* const> shapes, const TileGrid& grid,
                                 const BakeSettings& settings, std::span<const glm::ivec2> places,
                                 const std::atomic<bool>& cancelled) {
  TileSorter sorter(grid, places);
  for (const BakeShape* shape : shapes) sorter.Add(*shape);
  return BakeInParallel(sorter.Tiles(), grid, settings, &cancelled);
}

}  // namespace engine
