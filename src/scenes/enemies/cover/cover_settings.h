#pragma once

#include "engine/math/math.h"
#include "engine/reflect/describable.h"

namespace Mirelock {

/// Seconds between a body's looks for covers.
struct CoverUpdateSettings {
  float IdleNonCover = 10;
  float IdleCover = 2;
  float MovingNonCover = 0.5F;
  float MovingCover = 0.1F;

  static void Describe(engine::Type<CoverUpdateSettings>& type);
};

/// How a body takes, keeps and leaves covers. Lengths are metres.
struct CoverSettings {
  bool CanUseTallCorners = true;
  bool CanUseLowCorners = false;
  float ExitBack = 120;  ///< Degrees of the field, straight away from the cover, into which a movement leaves it.
  float LowCapsuleHeight = 0.75F;
  float LowAimCapsuleHeight = 1.25F;
  float LowRotationSpeed = 10;
  float TallRotationSpeed = 15;
  float EnterDistance = 0.15F;
  float LeaveDistance = 0.25F;
  float ClimbDistance = 0.5F;
  float MinCrouchDistance = 0.2F;
  float MaxCrouchDistance = 1.5F;
  float CornerAimTriggerDistance = 0.6F;  ///< A body this close to an end is by that corner.
  float TallSideEnterRadius = 0.15F;      ///< Cover needed on each side of the body to take it, and to keep it.
  float TallSideLeaveRadius = 0.05F;
  float LowSideEnterRadius = 0.3F;
  float LowSideLeaveRadius = 0.2F;
  float DirectionChangeDelay = 0.25F;     ///< Seconds.
  engine::Vec3 CornerOffset{0.8F, 0, 0};  ///< From a corner to where the mind expects the muzzle to be.
  CoverUpdateSettings Update;

  static void Describe(engine::Type<CoverSettings>& type);
};

}  // namespace Mirelock
