/*
 * Describes the box's two fields to reflection and makes its ColliderShape from them and the scale
 * it is given.
 */
#include "engine/physics/box_collider.h"

#include "engine/reflect/type.h"

namespace engine {

ENGINE_REGISTER(BoxCollider);

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>();
  type.Field("center", &BoxCollider::center_);
  type.Field("size", &BoxCollider::size_);
}

ColliderShape BoxCollider::Shape(Vec3 scale) const { return ColliderShape::Box(center_, size_, scale); }

}  // namespace engine
