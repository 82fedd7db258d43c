#pragma once

#include <vector>

#include "fps/core/entity/player_component.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace Brackfell {

/// Lets the player fall when health runs out, and stands the player up again.
class PlayerDeath : public PlayerComponent {
 public:
  std::vector<engine::Ref<engine::SceneObject>> m_ObjectsToDisable;
  std::vector<engine::Ref<engine::Component>> m_BehavioursToDisable;
  std::vector<engine::Ref<engine::Collider>> m_CollidersToDisable;
  engine::Ref<engine::RigidBody> m_Head;  ///< The loose body on which the camera falls.
  bool m_Respawn = true;
  float m_RespawnDuration = 5;  ///< Seconds.
  bool m_RestartSceneOnRespawn = false;

  static void Describe(engine::Type<PlayerDeath>& type);

  static engine::Ref<PlayerDeath> Instance() { return instance; }
  static void SetInstance(engine::Ref<PlayerDeath> death) { instance = death; }

  void OnEntityStart() override;
  /// At a spawn point if the scene has any, with the survivor's health and endurance.
  void Respawn();

 private:
  void OnChanged_Health(float health);
  engine::Routine C_OnDeath();
  void SwitchParts(bool on);
  void DropHead();
  void StowHead();
  void Revive();
  engine::Routine SilenceKeyboard();

  static inline engine::Ref<PlayerDeath> instance;

  engine::Ref<engine::SceneObject> camera;
  engine::Ref<engine::SceneObject> m_CameraStartParent;
  engine::Vec3 m_CameraStartPosition;
  engine::Quat m_CameraStartRotation;
  engine::Vec3 m_HeadStartPosition;
  engine::Quat m_HeadStartRotation;
};

}  // namespace Brackfell
