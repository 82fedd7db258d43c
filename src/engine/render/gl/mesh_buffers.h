#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/gl/resource.h"
#include "engine/render/mesh_data.h"

namespace engine::gl {

/// Points an attribute of the bound vertex array at a field of the bound buffer's records.
void PointAttribute(unsigned location, int components, unsigned type, bool normalized, std::size_t stride,
                    std::size_t offset);

/// A mesh's copy on the graphics card.
class MeshBuffers {
 public:
  explicit MeshBuffers(const MeshData& data);

  /// False once the context that holds it is gone.
  bool IsValid() const { return static_cast<bool>(vertex_array_); }
  /// Binds the mesh, to be drawn with the `Instance` records of `instances` from `first_instance` on.
  void Bind(const Resource& instances, std::size_t first_instance) const;

  /// All the triangles of a sub-mesh, for an opaque surface seen from anywhere: from those that face out furthest from
  /// the middle of the mesh, which are seldom behind others, to those further in, so that the depth test spares the
  /// shading of more of those behind. Of those in one plane, each keeps its place among the others, and so the same one
  /// shows where they lie on each other. Those of a mesh seen from both sides keep the order they were made in.
  SubMesh OutwardFirst(int slot) const;
  /// The triangles of a sub-mesh whose front faces point further up than `lowest_normal_y`. They are taken from a
  /// second copy of the indices, which holds each sub-mesh's triangles from the most upward-facing down, each
  /// way of facing in the order of `OutwardFirst`.
  SubMesh FacingUpFrom(int slot, float lowest_normal_y) const;
  /// Who looks at a mesh. Each has its own choice of triangles.
  enum class Onlooker { kSun, kEye };

  /// The triangles of a sub-mesh whose front faces may be turned to a direction in the mesh's space, which may lie up
  /// to `spread` radians from `direction`. They come from an index buffer of their own, which this binds, and are
  /// picked afresh only when the direction has moved or spread further. For the eye they are ordered from the nearest,
  /// but for those that lie in one plane, which keep their order among themselves.
  SubMesh FacingTowards(const MeshData& data, int slot, Onlooker onlooker, const Vec3& direction, float spread) const;

 private:
  /// The numbers of a sub-mesh's triangles, from the nearest to an eye far off along a direction near `toward`: one of
  /// 26, to the corners, edges and faces of a cube, for each of which they are ordered once. Those in one plane keep
  /// their order among themselves.
  const std::vector<std::uint32_t>& NearestFirst(const MeshData& data, int slot, const Vec3& toward) const;

  /// The triangles of a sub-mesh that may face a direction up to `spread` radians from `direction`.
  struct Facing {
    Resource indices{Kind::kBuffer};
    std::uint32_t index_count = 0;
    Vec3 direction{0};
    float spread = 0;
  };

  Resource vertex_array_{Kind::kVertexArray};
  Resource vertices_{Kind::kBuffer};
  Resource indices_{Kind::kBuffer};
  /// For each sub-mesh, its place in the second copy of the indices, each triangle with how far up it faces.
  struct UpwardFirst {
    std::uint32_t first_index = 0;
    std::vector<float> normal_ys;
  };
  std::vector<UpwardFirst> upward_first_;
  std::vector<SubMesh> outward_first_;
  /// For each sub-mesh, a number for each of its triangles that those in the same plane share.
  std::vector<std::vector<std::uint32_t>> planes_;
  mutable std::vector<std::array<std::vector<std::uint32_t>, 27>> nearest_first_;  ///< For each sub-mesh, by direction.
  mutable std::array<std::vector<Facing>, 2> facing_;  ///< By onlooker, for each sub-mesh once asked for.
};

}  // namespace engine::gl
