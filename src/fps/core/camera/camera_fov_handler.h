#pragma once

#include "fps/core/entity/player_component.h"
#include "fps/core/events/activity.h"

namespace engine {
class Camera;
}

namespace Brackfell {

/// Widens and narrows the view with what the player began or ended last.
class CameraFOVHandler : public PlayerComponent {
 public:
  /// A field of view and how fast it is reached.
  struct FOVCameraState {
    float FOVSetSpeed = 30;  ///< Degrees a second.
    float TargetFOV = 90;    ///< Horizontal, in degrees.

    static void Describe(engine::Type<FOVCameraState>& type);
  };

  float m_GlobalFOVMod = 1;
  FOVCameraState m_IdleCameraFOV;
  FOVCameraState m_CrouchCameraFOV;
  FOVCameraState m_RunCameraFOV;
  FOVCameraState m_ProneCameraFOV;
  FOVCameraState m_AimCameraFOV;

  static void Describe(engine::Type<CameraFOVHandler>& type);

  void OnEntityStart() override;
  void ChangeFOVState(FOVCameraState state);

 private:
  void Follow(Activity& activity, const FOVCameraState& state);
  engine::Routine C_SetFOV();

  engine::Ref<engine::Camera> m_PlayerCam;
  FOVCameraState m_CurrentFOVState;
  engine::RoutineHandle m_FOVSetter;
};

}  // namespace Brackfell
