/*
 * Tests sight and draws the random numbers for strolls and timers; it keeps no state, and nothing
 * here limits how far a creature sees or checks for cover.
 */
#include "world/creatures/instincts.h"

#include "engine/prelude.h"

namespace Thornvale {

using namespace engine;

namespace {

constexpr float kTimerJitter = 1;  // seconds

}  // namespace

bool FieldOfView::Covers(const SceneObject& viewer, Vec3 point) const {
  const Vec3 offset = point - viewer.Position();
  // A cone of 90 degrees reaches 45 to either side.
  return Angle(viewer.Forward(), offset) < angle / 2 || Length(offset) < close_range;
}

Stroll Stroll::Draw(float range) {
  const float distance = Random::Range(0.0F, range);
  const float radians = Random::Range(0.0F, 360.0F) * kDegToRad;
  return {Vec3(std::cos(radians), 0, std::sin(radians)), distance};
}

float TimerJitter() { return Random::Range(-kTimerJitter, kTimerJitter); }

}  // namespace Thornvale
