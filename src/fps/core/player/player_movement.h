#pragma once

#include "engine/core/layers.h"
#include "engine/math/curve.h"
#include "engine/physics/contact_listeners.h"
#include "fps/core/entity/player_component.h"

namespace engine {
class CapsuleController;
}

namespace Brackfell {

/// Moves the player's capsule, and decides whether the player may run, jump, crouch or lie down.
class PlayerMovement : public PlayerComponent, public engine::ControllerListener {
 public:
  /// Speeds, in metres a second, and the feel of walking.
  struct CoreMovementModule {
    float Acceleration = 5;  ///< Rate of the blend towards the wanted velocity.
    float Damping = 8;       ///< Rate of the blend towards rest.
    float AirborneControl = 0.15F;
    float StepLength = 1.2F;
    float ForwardSpeed = 2.5F;
    float BackSpeed = 2.5F;
    float SideSpeed = 2.5F;
    engine::Curve SlopeSpeedMult =
        engine::Curve::Constant(1);  ///< Over the slope's share of the steepest walkable one.
    float AntiBumpFactor = 1;        ///< Metres pushed down in every grounded frame.
    float HeadBounceFactor = 0.65F;

    static void Describe(engine::Type<CoreMovementModule>& type);
  };

  /// A gait.
  struct MovementStateModule {
    bool Enabled = true;
    float SpeedMultiplier = 4.5F;  ///< For running, the speed itself.
    float StepLength = 1.9F;

    static void Describe(engine::Type<MovementStateModule>& type);
  };

  /// A gait with a lower capsule.
  struct LowerHeightStateModule : MovementStateModule {
    float ControllerHeight = 1;
    float TransitionDuration = 0.3F;  ///< Seconds before the height may change again.

    static void Describe(engine::Type<LowerHeightStateModule>& type);
  };

  /// Jumping.
  struct JumpStateModule {
    bool Enabled = true;
    float JumpHeight = 1;
    float JumpTimer = 0.3F;  ///< Seconds from a landing to the next jump.

    static void Describe(engine::Type<JumpStateModule>& type);
  };

  /// Sliding down steep ground while standing still.
  struct SlidingStateModule {
    bool Enabled = false;
    float SlideTreeshold = 32;  ///< Degrees.
    float SlideSpeed = 15;

    static void Describe(engine::Type<SlidingStateModule>& type);
  };

  engine::Ref<engine::CapsuleController> m_Controller;
  engine::LayerMask m_ObstacleCheckMask = engine::kAllLayers;  ///< What keeps the player from standing up.
  float m_Gravity = 20;
  CoreMovementModule m_CoreMovement;
  MovementStateModule m_RunState;
  LowerHeightStateModule m_CrouchState;
  LowerHeightStateModule m_ProneState;
  JumpStateModule m_JumpState;
  SlidingStateModule m_SlidingState;

  engine::Vec3 SurfaceNormal;  ///< Of what the capsule touched last.
  float DefaultHeight = 0;     ///< Of the standing capsule.

  static void Describe(engine::Type<PlayerMovement>& type);

  bool IsGrounded() const;
  engine::Vec3 Velocity() const;
  float SlopeLimit() const;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnControllerContact(const engine::Contact& contact) override { SurfaceNormal = contact.normal; }

  // Motion
  engine::Vec3 Displacement(float deltaTime) const;
  void Land();
  engine::Vec3 CalcTargetVelocity(engine::Vec2 moveInput) const;
  void UpdateGroundedMovement(float deltaTime, engine::Vec3 targetVelocity, engine::Vec3& velocity);
  void UpdateAirborneMovement(float deltaTime, engine::Vec3 targetVelocity, engine::Vec3& velocity) const;
  void UpdateWalkAndRun(float targetSpeedSquared);
  engine::Vec3 Slide(float deltaTime, float surfaceAngle);
  void UpdateStepCycle(float deltaTime, float speed);

  // Stances
  void InstallRules();
  bool Try_Run();
  void StopRun() { m_CurrentMovementState = nullptr; }
  bool Try_Jump();
  bool Try_ToggleCrouch(const LowerHeightStateModule* state);
  bool Try_ToggleProne(const LowerHeightStateModule* state);
  bool Try_ChangeControllerHeight(const LowerHeightStateModule* state);
  bool DoCollisionCheck(bool checkAbove, float maxDistance) const;
  void SetHeight(float height);
  void OnGroundingStateChanged(bool isGrounded);
  void OnDeath() { m_DesiredVelocityLocal = engine::kZero; }

  const MovementStateModule* m_CurrentMovementState = nullptr;  ///< Null while standing or walking.
  engine::Vec3 m_DesiredVelocityLocal;
  engine::Vec3 m_SlideVelocity;
  bool m_PreviouslyGrounded = false;
  float m_LastLandTime = 0;
  float m_NextTimeCanChangeHeight = 0;
  float m_DistMovedSinceLastCycleEnded = 0;
  float m_CurrentStepLength = 0;
};

}  // namespace Brackfell
