#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"

namespace engine {

/// The clocks, in seconds. All of them stand still within a frame.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02F;
  static constexpr float kMaxFrameTime = 0.1F;  ///< A longer frame slows the game down instead of making it jump.

  /// Scaled time since launch.
  static float Now() { return static_cast<float>(PreciseNow()); }
  static double PreciseNow();
  /// Scaled length of this frame; during a physics step, of the step.
  static float Delta();
  static float UnscaledDelta();
  /// Unscaled and uncapped time since launch.
  static float Real() { return static_cast<float>(PreciseReal()); }
  static double PreciseReal();
  /// Scaled time since the scene was loaded.
  static float SinceSceneLoad();
  static int64_t FrameCount();

  static float Scale();
  /// Takes effect with the next frame.
  static void SetScale(float scale);

  static DateTime Date();
  /// Makes `Date` run on from the given moment with real time; nothing returns it to the system's clock.
  static void SetDate(std::optional<DateTime> date);

  // For the frame loop.

  static void BeginFrame(float real_seconds);
  /// Enters the next physics step if one is due; otherwise returns to the frame's own clock and answers false.
  static bool NextPhysicsStep();
  static bool InPhysicsStep();
  /// How far the frame lies past the last physics step, in 0..1 of a step.
  static float PhysicsStepFraction();
  static void RestartSceneClock();
};

}  // namespace engine
