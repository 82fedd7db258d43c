/*
 * Builds a non-convex shape from the surface mesh of the `Terrain` on the same object; without a
 * terrain, a null mesh is passed on.
 */
#include "engine/physics/terrain_collider.h"

#include "engine/reflect/type.h"
#include "engine/render/terrain.h"

namespace engine {

ENGINE_REGISTER(TerrainCollider);

void TerrainCollider::Describe(Type<TerrainCollider>& type) { type.Base<Collider>(); }

ColliderShape TerrainCollider::Shape(Vec3 scale) const {
  const Ref<Terrain> terrain = Owner()->GetComponent<Terrain>();
  return ColliderShape::FromMesh(terrain ? terrain->Surface() : Ref<Mesh>(), /*convex=*/false, scale);
}

}  // namespace engine
