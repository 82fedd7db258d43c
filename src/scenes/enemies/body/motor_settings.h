#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/reflect/describable.h"

// The small records of a `CharacterMotor`. Lengths are metres, angles degrees, and rotation speeds rates of approach.

namespace engine {
class SceneObject;
}

namespace Mirelock {

/// A wish to move.
struct CharacterMovement {
  static constexpr float kWalk = 0.5F;
  static constexpr float kRun = 1;
  static constexpr float kSprint = 2;

  engine::Vec3 Direction;  ///< A unit vector.
  float Magnitude = 0;
  float MinDuration = 0;  ///< Seconds for which the wish holds without being repeated.
  bool IsSlowedDown = false;

  CharacterMovement() = default;
  CharacterMovement(engine::Vec3 direction, float magnitude, float minDuration = 0)
      : Direction(direction), Magnitude(magnitude), MinDuration(minDuration) {}

  bool IsMoving() const { return engine::LengthSquared(Direction * Magnitude) > 0.1F; }
  bool IsRunning() const { return Magnitude > 0.6F && Magnitude <= 1.1F; }
  bool IsSprinting() const { return Magnitude > 1.1F && IsMoving(); }
};

/// A scripted activity that takes the body over.
struct CharacterProcess {
  std::string AnimationTrigger;
  bool CanAim = false;
  bool CanMove = false;
  bool LeaveCover = false;
};

/// How the body throws.
struct GrenadeSettings {
  engine::Ref<engine::SceneObject> Left;  ///< Inactive grenades in the hands, of which copies are thrown.
  engine::Ref<engine::SceneObject> Right;
  float MaxVelocity = 10;
  float Gravity = 12.5F;
  float Step = 0.05F;  ///< Seconds between the points of a path.
  engine::Vec3 StandingOrigin{0.33F, 1.88F, 0};
  engine::Vec3 CrouchOrigin{0.5F, 1.43F, 0};
  bool DropOnHit = true;  ///< When false, the body takes no damage while it throws.

  static void Describe(engine::Type<GrenadeSettings>& type);
};

/// How hard the body tries to bring the muzzle onto the target.
struct IKSettings {
  bool Enabled = true;
  int MinIterations = 2;
  int MaxIterations = 10;

  static void Describe(engine::Type<IKSettings>& type);
};

/// How the body gets onto or over a cover. Moments are normalised times of the animation.
struct ClimbSettings {
  float CapsuleHeight = 1.5F;
  float VerticalScale = 1;
  float HorizontalScale = 1.05F;
  float Push = 0.5F;
  float PushOn = 0.6F;
  float PushOff = 0.9F;
  float CollisionOff = 0.3F;
  float CollisionOn = 0.7F;

  static void Describe(engine::Type<ClimbSettings>& type);
};

/// How the body jumps.
struct JumpSettings {
  float Strength = 6;  ///< Upward speed.
  float Speed = 5;     ///< Forward speed.
  float CapsuleHeight = 1;
  float HeightDuration = 0.75F;
  float RotationSpeed = 50;

  static void Describe(engine::Type<JumpSettings>& type);
};

/// How the body rolls.
struct RollSettings {
  float CapsuleHeight = 1;
  float RotationSpeed = 10;

  static void Describe(engine::Type<RollSettings>& type);
};

/// How far the body aims, and the spread that each gait adds to its gun.
struct AimSettings {
  float MaxAimAngle = 60;
  float WalkError = 2.5F;
  float RunError = 4;
  float SprintError = 6;

  static void Describe(engine::Type<AimSettings>& type);
};

/// How fast the body turns out of cover.
struct TurnSettings {
  float StandingRotationSpeed = 5;
  float RunningRotationSpeed = 5;
  float MeleeIdleRotationSpeed = 7;
  float MeleeAttackRotationSpeed = 10;
  float SprintingRotationSpeed = 20;
  float GrenadeRotationSpeed = 20;

  static void Describe(engine::Type<TurnSettings>& type);
};

/// From where the body aims, relative to its feet.
struct ShoulderSettings {
  engine::Vec3 Standing{0, 1.4F, 0};
  engine::Vec3 Crouching{0, 0.9F, 0};

  static void Describe(engine::Type<ShoulderSettings>& type);
};

/// The flinch with which the body takes a hit that does not stagger it.
struct HitResponseSettings {
  float Wait = 0.5F;    ///< Seconds between two.
  float Strength = 20;  ///< Degrees.

  static void Describe(engine::Type<HitResponseSettings>& type);
};

}  // namespace Mirelock
