/*
 * Builds a closed solid from an outline: a fan for the top, a mirrored fan for the bottom, and a
 * quad for each side. The faces share no vertices, so each keeps its own normal and texture
 * coordinates.
 */
#include "worldgen/floor_mesh.h"

namespace Thornvale::WorldGen {

using namespace engine;

namespace {

Vec3 AtHeight(Vec3 pos, float height) { return {pos.x, height, pos.z}; }

Vec2 FindUV(Vec3 pos) { return {pos.x, pos.z}; }

// The sum advances along walls in either direction, where x alone would stand still on a wall
// along z.
Vec2 FindUVEdge(Vec3 pos) { return {pos.x + pos.z, pos.y}; }

/// A fan that faces up or down.
void AddMeshFace(MeshData& mesh, WorldGenTool::Polygon outline, Vec3 normal, float elevation) {
  const Vec3 center = WorldGenTool::GetPolygonCenter(outline);
  const uint32_t hub = mesh.AddVertex(AtHeight(center, elevation), normal, FindUV(center));
  const auto count = static_cast<uint32_t>(outline.size());
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t corner = mesh.AddVertex(AtHeight(outline[i], elevation), normal, FindUV(outline[i]));
    // Corner vertices follow the hub in order, and the remainder closes the fan: with 4 corners,
    // the last one links back to hub + 1. The index may name a vertex that the next round adds.
    uint32_t next = hub + 1 + (i + 1) % count;
    // Seen from below the outline runs the other way, so the winding is reversed.
    if (normal.y < 0) std::swap(corner, next);
    mesh.AddTriangle(hub, corner, next);
  }
}

void AddMeshEdge(MeshData& mesh, WorldGenTool::Polygon outline, float top, float bottom) {
  const Vec3 center = WorldGenTool::GetPolygonCenter(outline);
  WorldGenTool::ForEachEdge(outline, [&](Vec3 from, Vec3 to) {
    // Points outwards as the mean of the flat directions from the centre to both ends, which is
    // square to the side only when they lie evenly about it.
    const Vec3 normal = Normalized(Normalized(Flat(from - center)) + Normalized(Flat(to - center)));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : {AtHeight(from, top), AtHeight(from, bottom), AtHeight(to, top), AtHeight(to, bottom)}) {
      mesh.AddVertex(corner, normal, FindUVEdge(corner));
    }
    mesh.AddTriangle(first, first + 1, first + 3);
    mesh.AddTriangle(first, first + 3, first + 2);
  });
}

}  // namespace

MeshData CreateFloorMesh(WorldGenTool::Polygon outline, float top, float bottom) {
  MeshData mesh;
  AddMeshFace(mesh, outline, kUp, top);
  AddMeshFace(mesh, outline, kDown, bottom);
  AddMeshEdge(mesh, outline, top, bottom);
  return mesh;
}

}  // namespace Thornvale::WorldGen
