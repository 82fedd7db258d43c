#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace Thornvale {

/// Plays sounds on a channel of `TheAudio`, for animation events and bindings.
class PlayAudioAnim : public engine::Component {
 public:
  std::string channel = "animation";
  float volume = 0.8F;

  static void Describe(engine::Type<PlayAudioAnim>& type);

  void PlaySound(engine::Ref<engine::AudioClip> clip) const;
  void PlayMusic(engine::Ref<engine::AudioClip> clip) const;
  void SetChannel(const std::string& name) { channel = name; }
  void SetVolume(float value) { volume = value; }
};

}  // namespace Thornvale
