#pragma once

#include <array>
#include <vector>

#include "fps/core/entity/player_component.h"
#include "fps/core/springs/motion_modules.h"
#include "fps/core/springs/spring.h"
#include "fps/core/springs/spring_settings.h"

namespace Brackfell {

class EquipmentHandler;
class EquipmentPhysicsInfo;
struct EquipmentMotionState;

/// Makes the arms and the held item bob, sway and kick. It gathers the rig's children under one pivot, which two pairs
/// of springs move: one for the gait and one for recoil.
class EquipmentPhysicsHandler : public PlayerComponent {
 public:
  SpringControlInfo m_SpringController;

  static void Describe(engine::Type<EquipmentPhysicsHandler>& type);

  /// Holds a state whatever the player does, for tuning; null ends that.
  void SetStateToVisualize(const EquipmentMotionState* state, float speed);
  void AdjustRecoilSprings(const SpringSettings& springSettings);
  void ApplyPositionRecoil(const SpringForce& force) { m_PosRecoilSpring.AddForce(force); }
  void ApplyRotationRecoil(const SpringForce& force) { m_RotRecoilSpring.AddForce(force); }
  void ReadjustSprings();
  /// Puts the rig where the shown item rests.
  void SetOffset();
  void ClearCurrentState();

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void BuildPivot();
  void On_ChangeItem();
  void MovePivotTo(engine::Ref<engine::SceneObject> itemPivot);
  /// The overriding springs come first.
  std::array<Spring*, 4> Springs();

  // Every physics step
  bool IsMoving() const;
  const EquipmentMotionState& ChooseState() const;
  void TrySetState(const EquipmentMotionState& state);
  PoseForce UpdateOffset(float deltaTime);
  PoseForce UpdateBob(float deltaTime);
  void AdvanceVisualizedBob(float deltaTime);
  PoseForce UpdateNoise() const;
  void UpdateSway(float deltaTime);

  // Kicks
  void Kick(const ForceModule& module, float positionFactor, float rotationFactor);
  void On_StepTaken();
  void ApplyStepForce();
  void On_Jump();
  void On_FallImpact(float impactSpeed);

  engine::Ref<EquipmentHandler> m_FPHandler;
  engine::Ref<EquipmentPhysicsInfo> m_Physics;
  engine::Ref<engine::SceneObject> m_Pivot;
  std::vector<engine::Ref<engine::SceneObject>> m_PivotChildren;
  engine::Vec3 m_ModelOffset;
  engine::Vec3 m_OriginalRootPosition;

  Spring m_PositionSpring;
  Spring m_RotationSpring;
  Spring m_PosRecoilSpring;
  Spring m_RotRecoilSpring;

  const EquipmentMotionState* m_CurrentState = nullptr;  ///< Within the item's settings.
  float m_ChangeToDefaultOffestTime = 0;                 ///< When the entry pose ends.
  float m_LerpedOffset = 0;
  bool m_LastFootDown = false;
  float m_CurrentBobParam = 0;  ///< Radians.

  const EquipmentMotionState* m_StateToVisualize = nullptr;
  float m_VisualizationSpeed = 4;
  bool m_FirstStepTriggered = false;
};

}  // namespace Brackfell
