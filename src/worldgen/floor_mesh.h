#pragma once

#include "engine/render/mesh_data.h"
#include "worldgen/world_gen_tool.h"

namespace Thornvale::WorldGen {

/// A prism between two heights over a convex, clockwise outline. Its texture coordinates are metres.
engine::MeshData CreateFloorMesh(WorldGenTool::Polygon outline, float top, float bottom);

}  // namespace Thornvale::WorldGen
