#pragma once

#include <memory>
#include <optional>

#include "engine/content/asset.h"
#include "engine/render/mesh_data.h"

namespace engine {

namespace gl {
class MeshBuffers;
}

/// Geometry that renderers and colliders share. Content names a `Model`; code builds its own with `Create`.
class Mesh : public Asset {
 public:
  static void Describe(Type<Mesh>& type);

  /// The mesh lasts until the scene ends.
  static Ref<Mesh> Create(MeshData data = {});
  /// A white cube of 1 m about the origin.
  static Ref<Mesh> Cube();

  const MeshData& Data() const;
  /// Throws `Error` if an index, a sub-mesh or a bone is out of range.
  void SetData(MeshData data);

  const Bounds& LocalBounds() const;
  /// For each bone, the bounds of the vertices that it carries; empty for a bone without any.
  std::span<const Bounds> BoneBounds() const;

  /// For the renderer: uploads on first use.
  const gl::MeshBuffers& Buffers() const;

 protected:
  /// Gives the geometry when it is first needed, unless `SetData` came before.
  virtual MeshData Build() const { return {}; }

 private:
  struct Geometry {
    explicit Geometry(MeshData source);

    MeshData data;
    Bounds bounds;
    std::vector<Bounds> bone_bounds;
    std::shared_ptr<gl::MeshBuffers> buffers;
  };

  Geometry& Built() const;

  mutable std::optional<Geometry> geometry_;
};

}  // namespace engine
