#pragma once

namespace engine {
class SceneObject;
}

namespace Thornvale {

/// Turns a widget that stands in the world towards the survival camera.
void FaceCamera(engine::SceneObject& widget);
/// Also tilts it, so that it lies flat on the screen and its words and pictures are not foreshortened.
void FaceScreen(engine::SceneObject& widget);

}  // namespace Thornvale
