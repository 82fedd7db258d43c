#pragma once

#include <atomic>
#include <span>
#include <vector>

#include "engine/navigation/tile_baker.h"

namespace engine {

/// The tiles that hold walkable ground, with the grid they lie on.
struct BakedMesh {
  TileGrid grid;
  std::vector<BakedTile> tiles;
};

/// Bakes on all cores; the result does not depend on their number. Throws `Error` on failure.
BakedMesh BakeMesh(std::span<const BakeShape* const> shapes, const BakeSettings& settings);
/// Bakes the tiles at `places` of an earlier grid again, as `BakeMesh` does: one result to a place, without data where
/// nothing is walkable. May run on any thread. Once `cancelled` is set, the tiles not yet begun are left empty.
std::vector<BakedTile> BakeTiles(std::span<const BakeShape* const> shapes, const TileGrid& grid,
                                 const BakeSettings& settings, std::span<const glm::ivec2> places,
                                 const std::atomic<bool>& cancelled);

}  // namespace engine
