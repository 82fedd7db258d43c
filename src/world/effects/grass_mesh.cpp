/*
 * Lays out a grid of vertices centred on the object and joins them into cells of two triangles,
 * for the MeshRenderer to show. It runs on creation and on RefreshMesh.
 */
#include "world/effects/grass_mesh.h"

#include "engine/prelude.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kLeastMetres = 0.01F;

}  // namespace

ENGINE_REGISTER(GrassMesh);

void GrassMesh::Describe(Type<GrassMesh>& type) {
  type.Field("width", &GrassMesh::width);
  type.Field("height", &GrassMesh::height);
  type.Field("spacing", &GrassMesh::spacing);
  type.Method("RefreshMesh", &GrassMesh::RefreshMesh);
}

void GrassMesh::RefreshMesh() { GetComponent<MeshRenderer>()->model = Mesh::Create(BuildMesh()); }

MeshData GrassMesh::BuildMesh() const {
  MeshData mesh;
  if (width < kLeastMetres || height < kLeastMetres || spacing < kLeastMetres) return mesh;
  const int columns = RoundToInt(width / spacing);
  const int rows = RoundToInt(height / spacing);

  // Both loops include their end, as a row of cells needs one more vertex than it has cells: width
  // 4 with spacing 2 gives x at -2, 0 and 2.
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 at = Vec2(column, row) * spacing;
      mesh.AddVertex({at.x - width / 2, 0, at.y - height / 2}, kUp, at / Vec2(width, height));
    }
  }

  const int stride = columns + 1;
  for (int row = 0; row < rows; ++row) {
    // Stops before the row's last vertex, which has no neighbour to its right. With stride 3,
    // corner 0 makes triangles 0, 4, 1 and 0, 3, 4.
    for (int corner = row * stride; corner < row * stride + columns; ++corner) {
      mesh.AddTriangle(corner, corner + stride + 1, corner + 1);
      mesh.AddTriangle(corner, corner + stride, corner + stride + 1);
    }
  }
  return mesh;
}

}  // namespace Thornvale
