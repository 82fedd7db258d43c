/*
 * Assembles vertices and triangles, and answers which part of a mesh a triangle belongs to.
 */
#include "engine/render/mesh_data.h"

namespace engine {

std::uint32_t MeshData::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
  vertices.push_back({position, normal, uv});
  return vertices.size() - 1;
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

SubMesh MeshData::SubMeshAt(int slot) const {
  // With no sub-meshes, the whole index list serves as one and the slot is ignored; otherwise a
  // bad slot throws.
  return sub_meshes.empty() ? SubMesh{0, static_cast<std::uint32_t>(indices.size())} : sub_meshes.at(slot);
}

int MeshData::SlotOfTriangle(int triangle) const {
  if (triangle < 0) return -1;
  // Triangle 4 starts at index 12, so it falls in the second of two parts that cover indices 0 to
  // 11 and 12 to 17.
  const std::uint32_t index = 3u * triangle;
  for (int slot = 0; slot < SubMeshCount(); ++slot) {
    const SubMesh sub_mesh = SubMeshAt(slot);
    if (index >= sub_mesh.first_index && index < sub_mesh.first_index + sub_mesh.index_count) return slot;
  }
  return -1;
}

Bounds MeshData::ComputeBounds() const {
  Bounds bounds = Bounds::Empty();
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  // A mesh without vertices gets default bounds instead of the inverted or otherwise empty ones
  // used for gathering.
  return bounds.IsEmpty() ? Bounds() : bounds;
}

}  // namespace engine
