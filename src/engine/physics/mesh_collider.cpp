/*
 * Picks the mesh for a collider, its own or else the renderer's, and makes a hull or triangle
 * shape from it.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/physics/backend/cooked_mesh.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ENGINE_REGISTER(MeshCollider);

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Base<Collider>();
  type.Field("model", &MeshCollider::model_);
  type.Field("convex", &MeshCollider::convex_);
}

Ref<Mesh> MeshCollider::GetMesh() const {
  if (model_) return model_;
  const Ref<MeshRenderer> renderer = Owner()->GetComponent<MeshRenderer>();
  return renderer ? renderer->model : Ref<Mesh>();
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
  // An equal mesh is not skipped, since its data may have changed. Forget comes before Reshape so
  // that the new shape does not start from what was kept for the old data.
  physics::CookedMesh::Forget(mesh);
  model_ = mesh;
  Reshape();
}

ColliderShape MeshCollider::Shape(Vec3 scale) const { return ColliderShape::FromMesh(GetMesh(), convex_, scale); }

}  // namespace engine
