/*
 * Declares the component that turns the player's movement and outside kicks into camera motion.
 * Callers push forces, shakes and recoil settings in through the public methods; the private ones
 * run on the engine's callbacks and the player's events. The spring pairs are the shared state:
 * one follows the gait, and the others carry kicks, recoil and shakes.
 */
#pragma once

#include <array>
#include <vector>

#include "fps/core/camera/camera_physics_preset.h"
#include "fps/core/camera/camera_shake.h"
#include "fps/core/damage/damage_info.h"
#include "fps/core/entity/player_component.h"
#include "fps/core/springs/motion_modules.h"
#include "fps/core/springs/spring.h"
#include "fps/core/springs/spring_settings.h"

namespace Brackfell {

/// Bobs, sways, kicks and shakes its object, the camera, through four pairs of springs that add up.
class CameraPhysicsHandler : public PlayerComponent {
 public:
  // The force multiplier is read every physics step, but the lerp speed just once, when the
  // springs are built.
  SpringControlInfo m_SpringController;
  engine::Ref<CameraPhysicsPreset> m_CameraPhysicsPreset;
  float AimHeadbobMod = 0;  ///< Set by the held item.
  // Cleared by the player's death and set again on respawn.
  bool PhysicsEnabled = true;

  static void Describe(engine::Type<CameraPhysicsHandler>& type);

  void PlayDelayedCameraForces(const std::vector<DelayedCameraForce>& forces);
  void PlayDelayedCameraForce(const DelayedCameraForce& force);
  void ClearQueuedCamForces() { m_QueuedCamForces.clear(); }

  // Goes to the force pair directly, so SpringForceMultiplier does not scale it.
  void AddPositionForce(engine::Vec3 force, int distribution = 1) {
    m_PositionSpring_Force.AddForce(force, distribution);
  }
  void AddRotationForce(engine::Vec3 force, int distribution = 1) {
    m_RotationSpring_Force.AddForce(force, distribution);
  }
  void AdjustRecoilSprings(const SpringSettings& springSettings);

  // Shakes overlap: each call adds another that runs to its own end, and their forces sum in the
  // shake springs.
  void DoShake(const CameraShakeSettings& shake, float scale = 1) { m_Shakes.emplace_back(shake, scale); }
  void AddExplosionShake(float scale);

 private:
  /// A force and the game time at which it is due.
  struct QueuedCameraForce {
    DelayedCameraForce DelayedForce;
    float PlayTime = 0;
  };

  void OnCreated() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;
  void BuildSprings();
  /// The overriding springs come first.
  std::array<Spring*, 8> Springs();

  // Every physics step
  bool IsMoving() const;
  void UpdateState();
  void TrySetState(const CameraMotionState& state);
  PoseForce UpdateOffset() const;
  PoseForce UpdateMovementBob() const;
  // Not const, unlike its neighbours, because it advances the stored phase.
  PoseForce UpdateStationaryBob(float deltaTime);
  PoseForce UpdateNoise() const;
  void UpdateSway();
  void UpdateShakes();
  // Called from the late frame, after the springs have been updated.
  void UpdateQueuedCamForces();

  // Kicks
  void On_StepTaken();
  void ApplyStepForce();
  void On_Jump();
  void OnFallImpact(float impactVelocity);
  void OnPlayerHealthChanged(DamageInfo damage);
  void OnShakeEvent(ShakeEventData shake);
  void OnPlayerRespawn();

  Spring m_PositionSpring;
  Spring m_RotationSpring;
  Spring m_PositionSpring_Force;
  Spring m_RotationSpring_Force;
  Spring m_PositionSpring_Recoil;
  Spring m_RotationSpring_Recoil;
  Spring m_PositionShakeSpring;
  Spring m_RotationShakeSpring;

  // Null until the first physics step with physics on; m_CameraPhysicsPreset has to stay alive and
  // in place while this points into it.
  const CameraMotionState* m_CurrentState = nullptr;  ///< Within the preset.
  // 0 or 1, flipped at the end of every move cycle.
  int m_LastFootDown = 0;
  float m_CurrentStaticBobParam = 0;  ///< Radians.
  std::vector<CameraShake> m_Shakes;
  std::vector<QueuedCameraForce> m_QueuedCamForces;
};

}  // namespace Brackfell
