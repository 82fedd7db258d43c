/*
 * Holds the game's clocks and moves them forward. `BeginFrame` advances real and scaled time;
 * `NextPhysicsStep` is then to be called until it answers false, and brings the physics clock up
 * to scaled time in fixed steps. During a step `PreciseNow` and `Delta` answer for the step
 * instead of the frame.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

struct Clocks {
  double now = 0;
  double real = 0;
  double physics = 0;  ///< The time of the last physics step.
  double scene_start = 0;
  float delta = 1.0F / 60;  ///< Above 0 for hooks that run before the first frame.
  float unscaled_delta = 1.0F / 60;
  float scale = 1;
  int64_t frame = 0;
  bool in_physics_step = false;
  std::optional<DateTime> date_at_launch;
};

Clocks clocks;

}  // namespace

double Time::PreciseNow() { return clocks.in_physics_step ? clocks.physics : clocks.now; }
float Time::Delta() { return clocks.in_physics_step ? kPhysicsStep : clocks.delta; }
float Time::UnscaledDelta() { return clocks.unscaled_delta; }
double Time::PreciseReal() { return clocks.real; }
// A scene clock restarted at the frame's time can lie ahead of the physics clock, which would give
// a negative time during a step.
float Time::SinceSceneLoad() { return static_cast<float>(std::max(PreciseNow() - clocks.scene_start, 0.0)); }
int64_t Time::FrameCount() { return clocks.frame; }
float Time::Scale() { return clocks.scale; }
// A negative scale would run the clocks backwards, so it counts as 0, a pause.
void Time::SetScale(float scale) { clocks.scale = std::max(scale, 0.0F); }
bool Time::InPhysicsStep() { return clocks.in_physics_step; }
// With the frame at 1.05 and the last step at 1.04, the answer is about 0.5.
float Time::PhysicsStepFraction() { return static_cast<float>((clocks.now - clocks.physics) / kPhysicsStep); }
void Time::RestartSceneClock() { clocks.scene_start = clocks.now; }

DateTime Time::Date() {
  if (clocks.date_at_launch) return clocks.date_at_launch->AddSeconds(clocks.real);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm` counts years from 1900 and months from 0.
  return DateTime::Of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

void Time::SetDate(std::optional<DateTime> date) {
  // Stores the date as it would have been at launch: set 100 real seconds in, it goes back 100
  // seconds, which `Date` adds again.
  clocks.date_at_launch = date ? std::optional(date->AddSeconds(-clocks.real)) : std::nullopt;
}

void Time::BeginFrame(float real_seconds) {
  ++clocks.frame;
  clocks.real += real_seconds;
  // Real time above is not capped: a frame of 0.5 seconds adds 0.5 there, but 0.1 to scaled time
  // at scale 1.
  clocks.unscaled_delta = std::min(real_seconds, kMaxFrameTime);
  clocks.delta = clocks.unscaled_delta * clocks.scale;
  clocks.now += clocks.delta;
}

bool Time::NextPhysicsStep() {
  // From 0, with the frame at 0.05, two steps reach 0.04 and the third call answers false. The
  // remaining 0.01 carries over to the next frame.
  clocks.in_physics_step = clocks.physics + kPhysicsStep <= clocks.now;
  if (clocks.in_physics_step) clocks.physics += kPhysicsStep;
  return clocks.in_physics_step;
}

}  // namespace engine
