/*
 * Offers content one setter for each Euler angle, all of which pass through a single helper.
 */
#include "data/components/custom_transform.h"

#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(CustomTransform);

void CustomTransform::Describe(Type<CustomTransform>& type) {
  type.Method("transformEulerAnglesSet_X", &CustomTransform::transformEulerAnglesSet_X);
  type.Method("transformEulerAnglesSet_Y", &CustomTransform::transformEulerAnglesSet_Y);
  type.Method("transformEulerAnglesSet_Z", &CustomTransform::transformEulerAnglesSet_Z);
}

void CustomTransform::SetAngle(float Vec3::*axis, float degrees) {
  // All three angles are read and written back together, so the two that were not chosen keep
  // their values.
  Vec3 angles = Owner()->EulerAngles();
  angles.*axis = degrees;
  Owner()->SetEulerAngles(angles);
}
