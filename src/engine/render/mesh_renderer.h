#pragma once

#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/drawable.h"

namespace engine {

class Material;
class Mesh;
struct PlacedMesh;

/// Draws a mesh where its object is. All renderers of one mesh take one draw call, whether they move or not.
class MeshRenderer : public Drawable {
 public:
  Ref<Mesh> model;
  /// One for each sub-mesh; the last also serves any that are left, and an empty one is `Material::Default()`. There is
  /// one slot to begin with, so that code which tints or swaps materials has something to work on.
  std::vector<Ref<Material>> materials;
  bool cast_shadows = true;
  bool receive_shadows = true;

  MeshRenderer();
  static void Describe(Type<MeshRenderer>& type);

  /// That of the first slot.
  Ref<Material> SharedMaterial() const;
  void SetSharedMaterial(const Ref<Material>& material);

  /// A point at the object while there is no mesh.
  virtual Bounds WorldBounds();
  /// Whether the main camera has it in view. Works with no window.
  bool IsVisible();

  void Submit(DrawQueue& queue) override;

 protected:
  PlacedMesh Placed();
};

}  // namespace engine
