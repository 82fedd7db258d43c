#pragma once

#include <string>
#include <unordered_map>

#include "fps/core/entity/singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Brackfell {

/// Plays the sounds that come from nowhere, and fades audio sources.
class AudioUtils : public Singleton<AudioUtils> {
 public:
  engine::Ref<engine::AudioSource> m_2DAudioSource;

  static void Describe(engine::Type<AudioUtils>& type);

  /// A new child of `parent` that holds only the source.
  static engine::Ref<engine::AudioSource> CreateAudioSource(std::string name, engine::Ref<engine::SceneObject> parent,
                                                            engine::Vec3 localPosition, bool is2D, float startVolume,
                                                            float minDistance);

  void Play2D(engine::Ref<engine::AudioClip> clip, float volume);
  /// Replaces a fade that is running on the source. A source that is faded to silence stops.
  void LerpVolumeOverTime(engine::Ref<engine::AudioSource> audioSource, float targetVolume, float speed);

 private:
  engine::Routine Fade(engine::Ref<engine::AudioSource> source, float target, float speed);

  std::unordered_map<engine::Ref<engine::AudioSource>, engine::RoutineHandle> m_LevelSetters;
};

}  // namespace Brackfell
