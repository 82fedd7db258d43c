#pragma once

#include "engine/math/math.h"
#include "engine/reflect/describable.h"
#include "fps/core/springs/spring.h"
#include "fps/core/springs/spring_settings.h"

namespace Brackfell {

// The pieces of procedural motion that the camera and the held item share.

/// How looking round, strafing and falling drag on a pair of springs.
struct SwayModule {
  float LookInputMultiplier = 1;
  float MaxLookInput = 5;
  float AimMultiplier = 0.2F;
  engine::Vec3 LookPositionSway;
  engine::Vec3 LookRotationSway;
  engine::Vec3 StrafePositionSway;
  engine::Vec3 StrafeRotationSway;
  engine::Vec3 FallSway;

  static void Describe(engine::Type<SwayModule>& type);
};

/// A kick to a pair of springs.
struct ForceModule {
  bool Enabled = true;
  SpringForce PositionForce;
  SpringForce RotationForce;

  static void Describe(engine::Type<ForceModule>& type);
};
using JumpModule = ForceModule;
using StepForceModule = ForceModule;

/// A steady push away from the rest pose.
struct OffsetModule {
  bool Enabled = true;
  engine::Vec3 PositionOffset;
  engine::Vec3 RotationOffset;

  static void Describe(engine::Type<OffsetModule>& type);
};

/// What one physics step adds to a position spring and a rotation spring.
struct PoseForce {
  engine::Vec3 position;
  engine::Vec3 rotation;

  PoseForce& operator+=(const PoseForce& other) {
    position += other.position;
    rotation += other.rotation;
    return *this;
  }
  PoseForce operator*(float factor) const { return {position * factor, rotation * factor}; }
};

/// The figure of eight of walking or breathing.
struct BobModule {
  bool Enabled = true;
  float BobSpeed = 1;  ///< Radians a second, where no footsteps drive it.
  engine::Vec3 PositionAmplitude{0.35F, 0.5F, 0};
  engine::Vec3 RotationAmplitude{0.35F, 0.5F, 0};

  static void Describe(engine::Type<BobModule>& type);

  /// `phase` is in radians; two footsteps make one period.
  PoseForce ForceAt(float phase, const SpringControlInfo& control) const;
};

/// A slow, aimless drift.
struct NoiseModule {
  bool Enabled = true;
  float MaxJitter = 0;
  float NoiseSpeed = 1;
  engine::Vec3 PosNoiseAmplitude;
  engine::Vec3 RotNoiseAmplitude;

  static void Describe(engine::Type<NoiseModule>& type);

  /// This module's drift at this moment, as strong as `amplitudes` says.
  PoseForce Sample(const NoiseModule& amplitudes) const;
};

/// A kick to the camera some time after an action begins.
struct DelayedCameraForce {
  float Delay = 0;  ///< Seconds.
  SpringForce Force;

  static void Describe(engine::Type<DelayedCameraForce>& type);
};

}  // namespace Brackfell
