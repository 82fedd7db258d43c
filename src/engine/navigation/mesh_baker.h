#pragma once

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
BakedMesh BakeMesh(std::span<const BakeShape> shapes, const BakeSettings& settings);

}  // namespace engine
