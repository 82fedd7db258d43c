/*
 * Copies the camera's target position and facing onto its object each frame, or leaves it alone
 * without a camera.
 */
#include "world/effects/camera_fx.h"

#include "engine/prelude.h"
#include "survival/camera/the_camera.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(CameraFX);

void CameraFX::OnFrame() {
  if (const auto camera = TheCamera::Get()) Owner()->SetPose(camera->GetTargetPos(), camera->GetFacingRotation());
}

}  // namespace Thornvale
