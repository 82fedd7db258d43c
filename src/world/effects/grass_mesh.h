#pragma once

#include "engine/scene/component.h"

namespace engine {
struct MeshData;
}  // namespace engine

namespace Thornvale {

/// Gives the renderer beside it a flat rectangle of square cells.
class GrassMesh : public engine::Component {
 public:
  float width = 1;    ///< Along x.
  float height = 1;   ///< Along z.
  float spacing = 1;  ///< The side of a cell.

  static void Describe(engine::Type<GrassMesh>& type);

  /// Builds the mesh anew from the fields.
  void RefreshMesh();

 private:
  void OnCreated() override { RefreshMesh(); }

  engine::MeshData BuildMesh() const;
};

}  // namespace Thornvale
