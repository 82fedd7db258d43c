/*
 * Builds each frame's light from the base settings, adds pulse and noise, scales the intensity by
 * a fade weight and writes the result to the lights found at creation. `Play` and `Stop` only set
 * flags, timer and weight; `OnFrame` acts on them, and `UpdateFade` switches the lights off once
 * the weight is down to 0. A single pulse that has run out makes `OnFrame` call `Stop` itself.
 * With the pulse disabled, the effect shines until `Stop` is called.
 */
#include "fps/core/effects/light_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/math/noise.h"
#include "engine/prelude.h"
#include "engine/render/light.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kShortestTime = 0.001F;  ///< Seconds.

}  // namespace

ENGINE_REGISTER(LightEffect);

void LightEffect::PulseSettings::Describe(Type<LightEffect::PulseSettings>& type) {
  type.Field("Enabled", &LightEffect::PulseSettings::Enabled);
  type.Field("Mode", &LightEffect::PulseSettings::Mode);
  type.Field("Duration", &LightEffect::PulseSettings::Duration);
  type.Field("Color", &LightEffect::PulseSettings::Color);
  type.Field("IntensityAmplitude", &LightEffect::PulseSettings::IntensityAmplitude);
  type.Field("RangeAmplitude", &LightEffect::PulseSettings::RangeAmplitude);
  type.Field("ColorWeight", &LightEffect::PulseSettings::ColorWeight);
}

void LightEffect::NoiseSettings::Describe(Type<LightEffect::NoiseSettings>& type) {
  type.Field("Enabled", &LightEffect::NoiseSettings::Enabled);
  type.Field("Intensity", &LightEffect::NoiseSettings::Intensity);
  type.Field("Speed", &LightEffect::NoiseSettings::Speed);
}

void LightEffect::Describe(Type<LightEffect>& type) {
  type.Field("m_PlayOnAwake", &LightEffect::m_PlayOnAwake);
  type.Field("m_Intensity", &LightEffect::m_Intensity);
  type.Field("m_Range", &LightEffect::m_Range);
  type.Field("m_Color", &LightEffect::m_Color);
  type.Field("m_FadeInTime", &LightEffect::m_FadeInTime);
  type.Field("m_FadeOutTime", &LightEffect::m_FadeOutTime);
  type.Field("m_Pulse", &LightEffect::m_Pulse);
  type.Field("m_Noise", &LightEffect::m_Noise);
  type.Method("Play", &LightEffect::Play);
  type.Method("Stop", &LightEffect::Stop);
}

void LightEffect::OnCreated() {
  m_Lights = GetComponentsInChildren<Light>(Inactive::kInclude);
  SwitchLights(false);
  if (m_PlayOnAwake) Play(true);
}

void LightEffect::Play(bool fadeIn) {
  if (m_IsPlaying) return;
  m_IsPlaying = true;
  m_PulseActive = true;
  m_PulseTimer = 0;
  m_FadingIn = fadeIn;
  m_FadingOut = false;
  m_Weight = fadeIn ? 0 : 1;
}

void LightEffect::Stop(bool fadeOut) {
  m_IsPlaying = false;
  m_PulseActive = false;
  m_FadingIn = false;
  m_FadingOut = true;
  // The fading flag is set even without a fade: the next `UpdateFade` finds the weight at 0 and
  // switches the lights off.
  if (!fadeOut) m_Weight = 0;
}

void LightEffect::OnFrame() {
  Shine shine{m_Intensity, m_Range, m_Color};
  if (m_IsPlaying && m_Pulse.Enabled) {
    if (m_PulseActive) {
      ApplyPulse(shine);
    } else {
      Stop(true);
    }
  }
  if (m_LightsEnabled && m_Noise.Enabled) ApplyNoise(shine);
  // Must run before the check below. The frame that ends a fade-out switches the lights off here
  // and then returns; in the other order they would stay on.
  UpdateFade();

  // During a fade-out `m_IsPlaying` is already false, and `m_LightsEnabled` alone keeps the lights
  // updated.
  if (!m_LightsEnabled && !m_IsPlaying) return;
  SwitchLights(true);
  for (const auto light : m_Lights) {
    light->intensity = shine.intensity * IntensityMultiplier * m_Weight;
    light->range = shine.range;
    light->color = shine.color;
  }
}

void LightEffect::ApplyPulse(Shine& shine) {
  const float progress = m_PulseTimer / std::max(m_Pulse.Duration, kShortestTime);
  // Rises from 0 to 1 and falls back within one pulse: progress 0 gives sin(-pi/2) = -1 and so 0,
  // 0.25 gives 0.5, 0.5 gives 1, and 1 gives 0 again. Looped pulses therefore join without a jump.
  const float swell = (std::sin((2 * progress - 0.5F) * kPi) + 1) / 2;
  shine.intensity += m_Intensity * swell * m_Pulse.IntensityAmplitude;
  shine.range += m_Range * swell * m_Pulse.RangeAmplitude;
  shine.color = Lerp(shine.color, m_Pulse.Color, swell * m_Pulse.ColorWeight);

  m_PulseTimer += Time::Delta();
  if (m_PulseTimer <= m_Pulse.Duration) return;
  m_PulseTimer = 0;
  // After a single pulse this turns false, and the next `OnFrame` starts the fade-out.
  m_PulseActive = m_Pulse.Mode == PlayMode::Loop;
}

void LightEffect::ApplyNoise(Shine& shine) const {
  const float noise = PerlinNoise(Time::Now() * m_Noise.Speed, 0) * m_Noise.Intensity;
  shine.intensity += m_Intensity * noise;
  shine.range += m_Range * noise;
}

void LightEffect::UpdateFade() {
  if (m_FadingIn) {
    // The lower bound keeps a fade time of 0 from dividing by zero. With 0.5 s, a frame of 0.02 s
    // adds 0.04 to the weight.
    m_Weight = MoveTowards(m_Weight, 1, Time::Delta() / std::max(m_FadeInTime, kShortestTime));
    m_FadingIn = m_Weight < 1;
  } else if (m_FadingOut) {
    m_Weight = MoveTowards(m_Weight, 0, Time::Delta() / std::max(m_FadeOutTime, kShortestTime));
    m_FadingOut = m_Weight > 0;
    if (!m_FadingOut) SwitchLights(false);
  }
}

void LightEffect::SwitchLights(bool on) {
  m_LightsEnabled = on;
  for (const auto light : m_Lights) {
    light->SetEnabled(on);
    if (!on) light->intensity = 0;
  }
}

}  // namespace Brackfell
