/*
 * Computes the small pushes that bobbing and noise give to a position spring and a rotation
 * spring, and registers the fields of the motion modules. ForceAt depends only on the phase and
 * offsets it is given, while Sample reads the clock and a random number. Both return a PoseForce
 * and change nothing, so the caller decides when to apply it. Neither looks at Enabled; that check
 * is up to the caller as well.
 */
#include "fps/core/springs/motion_modules.h"

#include <cmath>

#include "engine/math/noise.h"
#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

namespace {

// Authored amplitudes are handy numbers near 1; these bring them to metres and degrees for one step.
constexpr float kBobPositionScale = 0.0001F;
constexpr float kBobRotationScale = 0.001F;
constexpr float kNoisePositionScale = 0.001F;
constexpr float kNoiseRotationScale = 0.1F;

}  // namespace

void SwayModule::Describe(Type<SwayModule>& type) {
  type.Field("LookInputMultiplier", &SwayModule::LookInputMultiplier);
  type.Field("MaxLookInput", &SwayModule::MaxLookInput);
  type.Field("AimMultiplier", &SwayModule::AimMultiplier);
  type.Field("LookPositionSway", &SwayModule::LookPositionSway);
  type.Field("LookRotationSway", &SwayModule::LookRotationSway);
  type.Field("StrafePositionSway", &SwayModule::StrafePositionSway);
  type.Field("StrafeRotationSway", &SwayModule::StrafeRotationSway);
  type.Field("FallSway", &SwayModule::FallSway);
}

void ForceModule::Describe(Type<ForceModule>& type) {
  type.Field("Enabled", &ForceModule::Enabled);
  type.Field("PositionForce", &ForceModule::PositionForce);
  type.Field("RotationForce", &ForceModule::RotationForce);
}

void OffsetModule::Describe(Type<OffsetModule>& type) {
  type.Field("Enabled", &OffsetModule::Enabled);
  type.Field("PositionOffset", &OffsetModule::PositionOffset);
  type.Field("RotationOffset", &OffsetModule::RotationOffset);
}

void BobModule::Describe(Type<BobModule>& type) {
  type.Field("Enabled", &BobModule::Enabled);
  type.Field("BobSpeed", &BobModule::BobSpeed);
  type.Field("PositionAmplitude", &BobModule::PositionAmplitude);
  type.Field("RotationAmplitude", &BobModule::RotationAmplitude);
}

// The vertical push runs at twice the rate of the sideways one, which gives one dip for each
// footstep. With no offset, phases of 0, pi/2 and pi give -1, 0, 1 sideways and 1, -1, 1
// vertically: up at both ends of the swing and down in the middle.
PoseForce BobModule::ForceAt(float phase, const SpringControlInfo& control) const {
  const float sway = std::cos(phase + control.PositionBobOffset);
  const float dip = std::cos(2 * phase + control.PositionBobOffset);
  // The rotation has its own offset, by default half a radian ahead of the position, so the tilt
  // and the movement do not peak together.
  const float roll = std::cos(phase + control.RotationBobOffset);
  const float nod = std::cos(2 * phase + control.RotationBobOffset);
  // Depth follows the sideways swing, but the default amplitude of 0 on that axis keeps it still.
  return {PositionAmplitude * Vec3(-sway, dip, sway) * kBobPositionScale,
          RotationAmplitude * Vec3(nod, roll, roll) * kBobRotationScale};
}

void NoiseModule::Describe(Type<NoiseModule>& type) {
  type.Field("Enabled", &NoiseModule::Enabled);
  type.Field("MaxJitter", &NoiseModule::MaxJitter);
  type.Field("NoiseSpeed", &NoiseModule::NoiseSpeed);
  type.Field("PosNoiseAmplitude", &NoiseModule::PosNoiseAmplitude);
  type.Field("RotNoiseAmplitude", &NoiseModule::RotNoiseAmplitude);
}

// Speed and jitter come from this module and strength from `amplitudes`, so one module's timing
// can drive another's amplitudes.
PoseForce NoiseModule::Sample(const NoiseModule& amplitudes) const {
  // Drawn anew at every call: at a MaxJitter of 0 the drift follows the clock smoothly, and larger
  // values make it jump between calls.
  const float jitter = Random::Range(0.0F, MaxJitter);
  const float time = Time::Now() * NoiseSpeed;
  // The axes read the noise one unit apart so that they do not move in unison. Subtracting 0.5
  // lets the push go both ways.
  const Vec3 noise =
      Vec3(PerlinNoise(jitter, time), PerlinNoise(jitter + 1, time), PerlinNoise(jitter + 2, time)) - 0.5F;
  // A sample of 0.8 leaves 0.3 after centring; with both amplitudes at 2 that adds 0.0006 to the
  // position and 0.06 to the rotation.
  return {noise * amplitudes.PosNoiseAmplitude * kNoisePositionScale,
          noise * amplitudes.RotNoiseAmplitude * kNoiseRotationScale};
}

void DelayedCameraForce::Describe(Type<DelayedCameraForce>& type) {
  type.Field("Delay", &DelayedCameraForce::Delay);
  type.Field("Force", &DelayedCameraForce::Force);
}

}  // namespace Brackfell
