#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/geometry.h"

namespace engine {

struct BakeSettings;
struct BakeShape;

/// A square of the navigation mesh, in the path library's format.
struct BakedTile {
  struct Free {
    void operator()(unsigned char* data) const;
  };

  std::unique_ptr<unsigned char, Free> data;  ///< Null where nothing is walkable.
  int size = 0;
};

/// What one tile is baked from.
struct TileInput {
  glm::ivec2 place{0};  ///< Column and row.
  std::vector<Vec3> corners;
  std::vector<const BakeShape*> filled_shapes;
};

/// The columns and rows of tiles from `first` to `last`, both included; none when `first` is beyond `last`.
struct TileRange {
  glm::ivec2 first{0};
  glm::ivec2 last{-1};
};

/// The division of a box of the world into square tiles of voxel columns.
struct TileGrid {
  static constexpr int kTileCells = 96;

  Vec3 min;
  Vec3 max;
  float cell_size = 0;
  int radius_cells = 0;  ///< The walker's radius.

  float TileSize() const { return kTileCells * cell_size; }
  /// How far a tile looks into its neighbours, so that their edges agree.
  int BorderCells() const { return radius_cells + 3; }
  /// Columns and rows.
  glm::ivec2 Count() const { return glm::ceil(Vec2(max.x - min.x, max.z - min.z) / TileSize()); }
  /// The tiles whose ground geometry within `bounds` can change, their borders included.
  TileRange TilesNear(const Bounds& bounds) const {
    const float border = static_cast<float>(BorderCells()) * cell_size;
    const Vec2 low = Vec2(bounds.min.x - min.x, bounds.min.z - min.z) - border;
    const Vec2 high = Vec2(bounds.max.x - min.x, bounds.max.z - min.z) + border;
    return {glm::max(glm::ivec2(glm::floor(low / TileSize())), 0),
            glm::min(glm::ivec2(glm::floor(high / TileSize())), Count() - 1)};
  }
};

/// Finds the walkable ground of one tile. Tiles may be baked on several threads at once. Throws `Error` on failure.
BakedTile BakeTile(const TileInput& input, const TileGrid& grid, const BakeSettings& settings);

}  // namespace engine
