#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/math/math.h"
#include "engine/reflect/describable.h"
#include "fps/core/camera/camera_shake.h"
#include "fps/core/springs/motion_modules.h"
#include "fps/core/springs/spring.h"
#include "fps/core/springs/spring_settings.h"

namespace Brackfell {

/// How the camera moves in one gait.
struct CameraMotionState {
  Brackfell::SpringSettings SpringSettings;
  OffsetModule Offset;
  BobModule Bob;
  NoiseModule Noise;
  StepForceModule StepForce;
  std::vector<DelayedCameraForce> EnterForces;
  std::vector<DelayedCameraForce> ExitForces;

  static void Describe(engine::Type<CameraMotionState>& type);
};

/// What aiming adds to the gait's motion.
struct SimpleCameraMotionState {
  BobModule Bob;
  NoiseModule Noise;

  static void Describe(engine::Type<SimpleCameraMotionState>& type);
};

/// All the tuning of the camera's motion.
class CameraPhysicsPreset : public engine::Asset {
 public:
  /// The kick of a landing.
  struct FallImpactSettings {
    engine::Vec2 FallImpactRange;  ///< The speed above which it is felt, and that of its full strength.
    SpringForce PosForce;
    SpringForce RotForce;

    static void Describe(engine::Type<FallImpactSettings>& type);
  };

  /// The springs that shakes act on, and the shake of an explosion.
  struct ShakeSettings {
    SpringSettings ShakeSpringSettings;
    CameraShakeSettings ExplosionShake;

    static void Describe(engine::Type<ShakeSettings>& type);
  };

  SwayModule Sway;
  JumpModule Jump;
  FallImpactSettings FallImpact;
  SimpleSpringForce GetHitForce;
  ShakeSettings CameraShakes;
  SimpleCameraMotionState AimState;
  CameraMotionState IdleState;
  CameraMotionState WalkState;
  CameraMotionState RunState;
  CameraMotionState CrouchState;
  CameraMotionState ProneState;

  static void Describe(engine::Type<CameraPhysicsPreset>& type);
};

}  // namespace Brackfell
