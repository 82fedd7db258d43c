/*
 * Keeps a running average of the unscaled frame time and writes it to a label.
 */
#include "world/effects/frame_rate.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kSmoothing = 0.2F;  ///< The newest frame's share of the average.
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

ENGINE_REGISTER(FrameRate);

void FrameRate::Describe(Type<FrameRate>& type) { type.Field("label", &FrameRate::label).Required(); }

void FrameRate::OnFrame() {
  // From an average of 10 ms, a 20 ms frame gives 12 ms, shown as 83 fps.
  average_delta += (Time::UnscaledDelta() - average_delta) * kSmoothing;
  // Guards the division below while no time has been measured.
  if (average_delta <= 0) return;
  label->text = fmt::format("{:.1f} ms ({:.0f} fps)", average_delta * kMillisecondsPerSecond, 1 / average_delta);
}

}  // namespace Thornvale
