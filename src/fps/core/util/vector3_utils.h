#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class SceneObject;
}

namespace Brackfell {

namespace Vector3Utils {

/// Every component that is not a number becomes 0.
engine::Vec3 GetNaNSafeVector3(engine::Vec3 v);
/// These two only turn the vector.
engine::Vec3 LocalToWorld(engine::Ref<engine::SceneObject> transform, engine::Vec3 v);
engine::Vec3 WorldToLocal(engine::Ref<engine::SceneObject> transform, engine::Vec3 v);
/// Lowers each component by up to twice its jitter times its size.
engine::Vec3 JitterVector(engine::Vec3 v, float xJitter, float yJitter, float zJitter);

}  // namespace Vector3Utils

}  // namespace Brackfell
