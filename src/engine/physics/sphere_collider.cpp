/*
 * Describes the sphere's own fields after those of `Collider`, and leaves applying the scale to
 * `ColliderShape::Sphere`, which gets the stored values as they are.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/reflect/type.h"

namespace engine {

ENGINE_REGISTER(SphereCollider);

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>();
  type.Field("center", &SphereCollider::center_);
  type.Field("radius", &SphereCollider::radius_);
}

ColliderShape SphereCollider::Shape(Vec3 scale) const { return ColliderShape::Sphere(center_, radius_, scale); }

}  // namespace engine
