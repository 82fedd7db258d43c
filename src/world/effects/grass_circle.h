#pragma once

#include "engine/scene/component.h"

namespace engine {
struct MeshData;
}  // namespace engine

namespace Thornvale {

/// Gives the renderer beside it a flat disc of concentric rings.
class GrassCircle : public engine::Component {
 public:
  float radius = 1;
  float spacing = 1;   ///< Metres between rings.
  int precision = 10;  ///< Steps round the disc.

  static void Describe(engine::Type<GrassCircle>& type);

  /// Builds the mesh anew from the fields.
  void RefreshMesh();

 private:
  void OnCreated() override { RefreshMesh(); }

  engine::MeshData BuildMesh() const;
};

}  // namespace Thornvale
