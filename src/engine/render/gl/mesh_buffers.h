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

  /// The triangles of a sub-mesh whose front faces point further up than `lowest_normal_y`. They are taken from a
  /// second copy of the indices, which holds each sub-mesh's triangles from the most upward-facing down.
  SubMesh FacingUpFrom(int slot, float lowest_normal_y) const;
  /// Who looks at a mesh. Each keeps its own order of the triangles.
  enum class Onlooker { kSun, kEye };

  /// The triangles of a sub-mesh whose front faces may be turned to a direction in the mesh's space, which may lie up
  /// to `spread` radians from `direction`. They come from an index buffer for the onlooker, which this binds, and are
  /// picked afresh only when the direction has moved or spread further.
  SubMesh FacingTowards(const MeshData& data, int slot, Onlooker onlooker, const Vec3& direction, float spread) const;

 private:
  /// Which of a sub-mesh's triangles may face a direction that lies up to `spread` radians from `direction`: the first
  /// `kept_indices` of its part of the onlooker's buffer.
  struct Facing {
    Vec3 direction{0};
    float spread = 0;
    std::uint32_t kept_indices = 0;
  };
  /// For each sub-mesh; empty until asked for.
  struct FacingOrder {
    Resource indices{Kind::kBuffer};
    std::vector<Facing> sub_meshes;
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
  mutable std::array<FacingOrder, 2> facing_;  ///< By onlooker.
};

}  // namespace engine::gl
