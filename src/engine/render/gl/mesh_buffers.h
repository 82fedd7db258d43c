#pragma once

#include <cstddef>

#include "engine/render/gl/resource.h"

namespace engine {
struct MeshData;
}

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

 private:
  Resource vertex_array_{Kind::kVertexArray};
  Resource vertices_{Kind::kBuffer};
  Resource indices_{Kind::kBuffer};
};

}  // namespace engine::gl
