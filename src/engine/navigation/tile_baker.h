#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/math.h"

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
};

/// Finds the walkable ground of one tile. Tiles may be baked on several threads at once. Throws `Error` on failure.
BakedTile BakeTile(const TileInput& input, const TileGrid& grid, const BakeSettings& settings);

}  // namespace engine
