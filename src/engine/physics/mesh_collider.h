#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// The triangles of a mesh, or their convex hull. Triangles have no inside, and rays hit only their front.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);

  /// The mesh that was set, else that of the object's `MeshRenderer`.
  Ref<Mesh> GetMesh() const;
  /// Call it again after changing the mesh's data.
  void SetMesh(Ref<Mesh> mesh);
  bool IsConvex() const { return convex_; }
  void SetConvex(bool value) { SetShapeField(convex_, value); }

  ColliderShape Shape(Vec3 scale) const override;

 private:
  Ref<Mesh> model_;
  bool convex_ = false;
};

}  // namespace engine
