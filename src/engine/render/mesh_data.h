#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/math/math.h"
#include "engine/render/raster.h"

namespace engine {

/// One corner of a mesh, laid out as the graphics card reads it.
struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  PackedColor color;
  std::uint8_t glow = 0;  ///< 255 shows the colour as it is, whatever the light.
  std::uint8_t bone = 0;  ///< Index into `MeshData::bones`.
};

/// A run of a mesh's indices that is drawn with one material slot.
struct SubMesh {
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
};

/// A joint that carries vertices. At rest it is not rotated against the mesh.
struct MeshBone {
  std::string name;
  Vec3 rest_position{0};  ///< In the mesh's space.
};

/// The geometry of a mesh. Triangles that run clockwise face the viewer.
struct MeshData {
  static constexpr int kMaxBones = 64;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  ///< Three to a triangle.
  std::vector<SubMesh> sub_meshes;     ///< Left empty, all the triangles form one.
  std::vector<MeshBone> bones;
  /// Drawn from both sides, and lit on the side that is seen.
  bool two_sided = false;

  /// Returns the new vertex's index.
  std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv = Vec2(0));
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  int SubMeshCount() const { return sub_meshes.empty() ? 1 : static_cast<int>(sub_meshes.size()); }
  SubMesh SubMeshAt(int slot) const;
  /// The material slot that a triangle is drawn with, or -1 if there is no such triangle.
  int SlotOfTriangle(int triangle) const;

  /// A point at the origin if there are no vertices.
  Bounds ComputeBounds() const;
};

}  // namespace engine
