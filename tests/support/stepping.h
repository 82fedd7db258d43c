#pragma once

#include <functional>

// The tests' clock: whole frames of 1/60 s, run as fast as they go. Seconds are real ones, whatever the time scale.
namespace support {

inline constexpr float kFrameTime = 1.0F / 60;
inline constexpr float kDefaultWait = 10;  ///< Seconds.

void Step(int frames = 1);
void StepSeconds(float seconds);
/// How many frames `StepSeconds` runs.
int FramesIn(float seconds);

/// Steps until `condition` holds, which may be at once, and answers whether it did within the limit.
[[nodiscard]] bool StepsTo(const std::function<bool()>& condition, float limit_seconds = kDefaultWait);

/// The same, but ends the test when the limit passes. Answers the seconds that it took.
float StepUntil(const std::function<bool()>& condition, float limit_seconds = kDefaultWait);

}  // namespace support
