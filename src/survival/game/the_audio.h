#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Thornvale {

/// Plays the sounds that must not overlap themselves, and the music, on named channels of one source each. It also
/// makes the scene's buttons click.
class TheAudio : public engine::Component {
 public:
  using Clip = engine::Ref<engine::AudioClip>;
  using Channel = engine::Ref<engine::AudioSource>;

  static constexpr float kEffectVolume = 0.8F;
  static constexpr float kMusicVolume = 0.4F;
  static constexpr int kChannelPriority = 128;

  static engine::Ref<TheAudio> Get() { return _instance; }

  // Shortcuts that do nothing in a scene without a manager.

  static void SFX(const std::string& channel, Clip clip, float volume = kEffectVolume);
  static void Music(const std::string& channel, Clip clip, float volume = kMusicVolume);
  static void Stop(const std::string& channel);

  /// With `priority` it cuts off what the channel is playing; without, it is dropped while the channel is busy.
  void PlaySFX(const std::string& channel, Clip clip, float volume = kEffectVolume, bool priority = true);
  /// Leaves the channel alone if it is playing that clip.
  void PlayMusic(const std::string& channel, Clip clip, float volume = kMusicVolume, bool loop = true);
  void StopMusic(const std::string& channel);
  bool IsMusicPlaying(const std::string& channel) const;
  /// Applies the save's three volumes to everything that is playing.
  void RefreshVolume();

  Channel GetChannel(const std::string& channel) const;
  Channel GetMusicChannel(const std::string& channel) const;
  bool DoesChannelExist(const std::string& channel) const { return channels_sfx.contains(channel); }
  bool DoesMusicChannelExist(const std::string& channel) const { return channels_music.contains(channel); }
  /// A silent source on a new child object; nothing for an empty name.
  Channel CreateChannel(const std::string& channel, int priority = kChannelPriority);

 private:
  using Channels = std::unordered_map<std::string, Channel>;

  void OnCreated() override;
  void OnFirstFrame() override;

  /// Records the volume, and creates the channel on its first use.
  Channel Tune(Channels& channels, const std::string& channel, float volume);

  Channels channels_sfx;
  Channels channels_music;
  std::unordered_map<std::string, float> channels_volume;  ///< As last asked for, before the save's volumes.

  static inline engine::Ref<TheAudio> _instance;
};

}  // namespace Thornvale
