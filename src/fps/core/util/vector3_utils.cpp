/*
 * Replaces NaN components, turns vectors between spaces and applies random jitter.
 */
#include "fps/core/util/vector3_utils.h"

#include <cmath>

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

// The mask picks per component, so (1, NaN, 3) becomes (1, 0, 3).
Vec3 Vector3Utils::GetNaNSafeVector3(Vec3 v) { return glm::mix(v, kZero, glm::isnan(v)); }

Vec3 Vector3Utils::LocalToWorld(Ref<SceneObject> transform, Vec3 v) { return transform->DirectionToWorld(v); }

Vec3 Vector3Utils::WorldToLocal(Ref<SceneObject> transform, Vec3 v) { return transform->DirectionToLocal(v); }

Vec3 Vector3Utils::JitterVector(Vec3 v, float xJitter, float yJitter, float zJitter) {
  const Vec3 jitter(xJitter, yJitter, zJitter);
  // With a jitter of 0.5, 3 ends between 0 and 3, and -3 between -6 and -3.
  for (int axis = 0; axis < 3; ++axis) v[axis] -= 2 * std::abs(v[axis] * Random::Range(0.0F, jitter[axis]));
  return v;
}

}  // namespace Brackfell
