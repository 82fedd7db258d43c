/*
 * Sets a widget's rotation from the survival camera; without a camera the widget keeps the
 * rotation it has.
 */
#include "survival_ui/world/face_camera.h"

#include "engine/prelude.h"
#include "survival/camera/the_camera.h"

using namespace engine;

namespace Thornvale {

void FaceCamera(SceneObject& widget) {
  if (const Ref<TheCamera> camera = TheCamera::Get()) widget.SetRotation(LookRotation(camera->GetFacingFront()));
}

void FaceScreen(SceneObject& widget) {
  if (const Ref<TheCamera> camera = TheCamera::Get()) widget.SetRotation(camera->Rotation());
}

}  // namespace Thornvale
