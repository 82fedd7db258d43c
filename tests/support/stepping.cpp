/*
 * Advances the engine in fixed frames of `kFrameTime`, converting seconds to the nearest whole
 * number of frames, so 0.1 s is 6.
 */
#include "support/stepping.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/runtime/runtime.h"
#include "support/sandbox.h"

namespace support {

void Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine::Runtime::RunFrame(kFrameTime);
}

void StepSeconds(float seconds) { Step(FramesIn(seconds)); }

int FramesIn(float seconds) { return engine::RoundToInt(seconds / kFrameTime); }

bool StepsTo(const std::function<bool()>& condition, float limit_seconds) {
  // The condition is checked before the limit, so it gets a last look after the final frame: 1 s
  // allows 60 frames and 61 checks.
  for (int frames_left = FramesIn(limit_seconds); !condition(); --frames_left) {
    if (frames_left == 0) return false;
    Step();
  }
  return true;
}

float StepUntil(const std::function<bool()>& condition, float limit_seconds) {
  const double start = engine::Time::PreciseReal();
  if (!StepsTo(condition, limit_seconds))
    Abandon(fmt::format("The condition did not hold within {} s.", limit_seconds));
  return static_cast<float>(engine::Time::PreciseReal() - start);
}

}  // namespace support
