/*
 * Moves the world camera's field of view towards the setting of the activity that started last,
 * and back to the idle setting when one stops. The listeners all end in ChangeFOVState, which
 * replaces the running routine with a new one, and that routine changes the camera a little each
 * frame until the target is reached.
 */
#include "fps/core/camera/camera_fov_handler.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/entity/player.h"

using namespace engine;

namespace Brackfell {

namespace {

// Settings are horizontal angles, but the camera takes a vertical one. For 90 degrees at 16:9,
// tan(45°) / 1.78 is 0.5625, which gives about 58.7 degrees.
float VerticalFieldOfView(float horizontal, float aspect) {
  return 2 * std::atan(std::tan(horizontal * kDegToRad / 2) / aspect) * kRadToDeg;
}

}  // namespace

ENGINE_REGISTER(CameraFOVHandler);

void CameraFOVHandler::FOVCameraState::Describe(Type<CameraFOVHandler::FOVCameraState>& type) {
  type.Field("FOVSetSpeed", &CameraFOVHandler::FOVCameraState::FOVSetSpeed);
  type.Field("TargetFOV", &CameraFOVHandler::FOVCameraState::TargetFOV);
}

void CameraFOVHandler::Describe(Type<CameraFOVHandler>& type) {
  type.Field("m_GlobalFOVMod", &CameraFOVHandler::m_GlobalFOVMod);
  type.Field("m_IdleCameraFOV", &CameraFOVHandler::m_IdleCameraFOV);
  type.Field("m_CrouchCameraFOV", &CameraFOVHandler::m_CrouchCameraFOV);
  type.Field("m_RunCameraFOV", &CameraFOVHandler::m_RunCameraFOV);
  type.Field("m_ProneCameraFOV", &CameraFOVHandler::m_ProneCameraFOV);
  type.Field("m_AimCameraFOV", &CameraFOVHandler::m_AimCameraFOV);
}

void CameraFOVHandler::OnEntityStart() {
  m_PlayerCam = Player()->Camera()->WorldCamera();
  ChangeFOVState(m_IdleCameraFOV);
  Follow(Player()->Aim, m_AimCameraFOV);
  Follow(Player()->Run, m_RunCameraFOV);
  Follow(Player()->Crouch, m_CrouchCameraFOV);
  Follow(Player()->Prone, m_ProneCameraFOV);
}

void CameraFOVHandler::Follow(Activity& activity, const FOVCameraState& state) {
  // The captured reference is to a field of this component, so values tuned during play count from
  // the next start.
  activity.AddStartListener(this, [this, &state] { ChangeFOVState(state); });
  activity.AddStopListener(this, [this] { ChangeFOVState(m_IdleCameraFOV); });
}

void CameraFOVHandler::ChangeFOVState(FOVCameraState state) {
  m_CurrentFOVState = state;
  // Two routines at once would pull the view towards different targets.
  StopRoutine(m_FOVSetter);
  m_FOVSetter = StartRoutine(C_SetFOV());
}

Routine CameraFOVHandler::C_SetFOV() {
  // Worked out once per change: a new aspect or m_GlobalFOVMod shows at the next change of state.
  const float target = VerticalFieldOfView(m_CurrentFOVState.TargetFOV * m_GlobalFOVMod, m_PlayerCam->Aspect());
  // The exact comparison relies on MoveTowards ending on the target itself and not passing it.
  while (m_PlayerCam->field_of_view != target) {
    m_PlayerCam->field_of_view =
        MoveTowards(m_PlayerCam->field_of_view, target, m_CurrentFOVState.FOVSetSpeed * Time::Delta());
    co_await NextFrame();
  }
}

}  // namespace Brackfell
