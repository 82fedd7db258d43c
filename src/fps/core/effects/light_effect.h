#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Light;
}

namespace Brackfell {

/// Makes the lights on and below its object flash, flicker and fade.
class LightEffect : public engine::Component {
 public:
  enum class PlayMode { Once, Loop };

  /// One swell and decay. Without a pulse, the effect fades out as soon as it is played.
  struct PulseSettings {
    bool Enabled = false;
    PlayMode Mode = PlayMode::Once;
    float Duration = 0;  ///< Seconds.
    engine::Color Color = engine::kClear;
    float IntensityAmplitude = 0;
    float RangeAmplitude = 0;
    float ColorWeight = 0;

    static void Describe(engine::Type<PulseSettings>& type);
  };

  /// Flicker.
  struct NoiseSettings {
    bool Enabled = false;
    float Intensity = 0.05F;
    float Speed = 1;

    static void Describe(engine::Type<NoiseSettings>& type);
  };

  float IntensityMultiplier = 1;
  bool m_PlayOnAwake = false;
  float m_Intensity = 1;
  float m_Range = 1;
  engine::Color m_Color{1, 0.922F, 0.016F, 1};
  float m_FadeInTime = 0.5F;   ///< Seconds.
  float m_FadeOutTime = 0.5F;  ///< Seconds.
  PulseSettings m_Pulse;
  NoiseSettings m_Noise;

  static void Describe(engine::Type<LightEffect>& type);

  bool IsPlaying() const { return m_IsPlaying; }
  /// Ignored while playing.
  void Play(bool fadeIn);
  void Stop(bool fadeOut);

 private:
  /// What the lights show in one frame, before the fade.
  struct Shine {
    float intensity;
    float range;
    engine::Color color;
  };

  void OnCreated() override;
  void OnFrame() override;
  void ApplyPulse(Shine& shine);
  void ApplyNoise(Shine& shine) const;
  void UpdateFade();
  void SwitchLights(bool on);

  std::vector<engine::Ref<engine::Light>> m_Lights;
  bool m_IsPlaying = false;
  bool m_LightsEnabled = false;
  bool m_FadingIn = false;
  bool m_FadingOut = false;
  bool m_PulseActive = false;
  float m_Weight = 0;
  float m_PulseTimer = 0;
};

ENGINE_ENUM(LightEffect::PlayMode, Once, Loop);

}  // namespace Brackfell
