#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fps/core/effects/sound_player.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Brackfell {

/// One pooled sound with its particles.
class SurfaceEffect : public engine::Component {
 public:
  static void Describe(engine::Type<SurfaceEffect>& type);

  /// Only the first call counts. Copies of the object come out initialised.
  void Init(const SoundPlayer& audioEffect, engine::Ref<engine::SceneObject> visualEffect);
  void Play(float audioVolume);

 private:
  SoundPlayer m_Audio;
  std::vector<engine::Ref<engine::ParticleSystem>> m_Particles;  ///< The topmost ones, which start those below them.
  engine::Ref<engine::AudioSource> m_AudioSource;
  bool m_Initialized = false;
};

}  // namespace Brackfell
