#pragma once

#include "engine/math/math.h"
#include "engine/reflect/describable.h"
#include "engine/reflect/enum_info.h"

// The tuning of a `FighterBrain`. Times are seconds and distances metres.
namespace Mirelock {

enum class AIStartMode { idle = 0, patrol = 1, alerted = 2, searchAround = 3, searchPosition = 4, investigate = 5 };
ENGINE_ENUM(AIStartMode, idle, patrol, alerted, searchAround, searchPosition, investigate);

/// What a fighter does first.
struct AIStartSettings {
  bool ReturnOnIdle = false;  ///< Walks back to where it began when it has nothing to do.
  AIStartMode Mode = AIStartMode::patrol;
  engine::Vec3 Position;  ///< To search or investigate.

  static void Describe(engine::Type<AIStartSettings>& type);
};

/// The motor's speed in each state. Enabling it replaces the enemy's agility.
struct FighterSpeedSettings {
  bool Enabled = false;
  float Patrol = 1;
  float TakeCover = 1;
  float SwitchCover = 1;
  float RetreatToCover = 1;
  float Avoid = 1;
  float Circle = 1;
  float Assault = 1;
  float Search = 1;
  float Investigate = 1;
  float Flee = 1;

  static void Describe(engine::Type<FighterSpeedSettings>& type);
};

/// The error of a guessed position, which grows with its distance.
struct AIApproximationSettings {
  float Min = 0;
  float Max = 10;
  float MinDistance = 5;
  float MaxDistance = 30;

  static void Describe(engine::Type<AIApproximationSettings>& type);

  float Get(float distance) const {
    return engine::Lerp(Min, Max, engine::InverseLerp(MinDistance, MaxDistance, distance));
  }
};

/// When a hit sends a fighter into hiding, and for how long.
struct FighterRetreatSettings {
  float Health = 25;
  float HideDuration = 3;

  static void Describe(engine::Type<FighterRetreatSettings>& type);
};

/// How long news of a threat stays fresh, by whether it is in cover.
struct FighterInvestigationWaitSettings {
  float WaitForCovered = 10;
  float WaitForUncovered = 10;

  static void Describe(engine::Type<FighterInvestigationWaitSettings>& type);
};

/// Running from grenades.
struct FighterGrenadeAvoidSettings {
  float ReactionTime = 1;
  float Duration = 2;

  static void Describe(engine::Type<FighterGrenadeAvoidSettings>& type);
};

/// Throwing them.
struct AIGrenadeSettings {
  int GrenadeCount = 1;
  float FirstCheckDelay = 5;
  float CheckInterval = 2;  ///< After a throw that would not do.
  float Interval = 10;
  float MaxRadius = 5;      ///< It must land this near the threat,
  float AvoidDistance = 8;  ///< and this far from every ally.

  static void Describe(engine::Type<AIGrenadeSettings>& type);
};

}  // namespace Mirelock
