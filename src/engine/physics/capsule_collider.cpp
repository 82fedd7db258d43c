/*
 * Describes the capsule to reflection and builds its ColliderShape from its fields.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/reflect/type.h"

namespace engine {

ENGINE_ENUM(CapsuleAxis, X, Y, Z);
ENGINE_REGISTER(CapsuleCollider);

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>();
  type.Field("center", &CapsuleCollider::center_);
  type.Field("radius", &CapsuleCollider::radius_);
  type.Field("height", &CapsuleCollider::height_);
  type.Field("axis", &CapsuleCollider::axis_);
}

// The enum counts X, Y, Z from 0, so the cast gives the index of that component in the scale.
ColliderShape CapsuleCollider::Shape(Vec3 scale) const {
  return ColliderShape::Capsule(center_, radius_, height_, static_cast<int>(axis_), scale);
}

}  // namespace engine
