#pragma once

namespace engine {
class SceneObject;
}

namespace Thornvale {

/// Turns a widget that stands in the world towards the survival camera.
void FaceCamera(engine::SceneObject& widget);

}  // namespace Thornvale
