#pragma once

#include <deque>

#include "fps/core/entity/player_component.h"

namespace engine {
class Camera;
}

namespace Brackfell {

class CameraPhysicsHandler;

/// Turns the body and tilts the view by the look input.
class PlayerCamera : public PlayerComponent {
 public:
  engine::Ref<engine::SceneObject> m_LookRoot;    ///< Takes the pitch.
  engine::Ref<engine::SceneObject> m_PlayerRoot;  ///< Takes the yaw.
  engine::Ref<engine::Camera> m_WorldCamera;
  engine::Ref<CameraPhysicsHandler> m_CameraPhysicsHandler;
  bool m_Invert = false;
  float m_Sensitivity = 5;
  float m_AirborneSensitivity = 1.5F;
  bool m_Raw = false;  ///< No smoothing.
  int m_SmoothSteps = 10;
  float m_SmoothWeight = 0.4F;                ///< Of each input against the next newer one, at 60 frames a second.
  engine::Vec2 m_DefaultLookLimits{-60, 90};  ///< Of the pitch.
  float m_EquipmentWorldScale = 0.5F;         ///< Given to this object.
  float m_SensitivityMod = 1;
  float SensitivityFactor = 1;

  static void Describe(engine::Type<PlayerCamera>& type);

  engine::Ref<engine::Camera> WorldCamera() const { return m_WorldCamera; }
  engine::Ref<CameraPhysicsHandler> Physics() const { return m_CameraPhysicsHandler; }

  /// Pitch and yaw, in degrees. The yaw is never wrapped.
  engine::Vec2 LookAngles() const { return m_LookAngles; }
  void SetLookAngles(engine::Vec2 angles) { m_LookAngles = angles; }
  /// By how much the look input changed them in the last frame.
  engine::Vec2 LastMovement() const { return last_movement; }
  void SetLastMovement(engine::Vec2 movement) { last_movement = movement; }

  /// Adds to pitch and yaw, as recoil does.
  void MoveCamera(float verticalMove, float horizontalMove) {
    m_LookAngles += engine::Vec2(verticalMove, horizontalMove);
  }
  /// Keeps the first frame from taking the look angles from the scene.
  void OnLoad() { m_Loaded = true; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void MoveView(engine::Vec2 lookInput, float deltaTime);
  void CalculateSmoothLookInput(engine::Vec2 lookInput, float deltaTime);

  engine::Vec2 m_LookAngles;
  engine::Vec2 last_movement;
  float m_CurrentSensitivity = 0;
  engine::Vec2 m_CurrentMouseLook;
  std::deque<engine::Vec2> m_SmoothBuffer;  ///< Oldest first.
  bool m_Loaded = false;
};

}  // namespace Brackfell
