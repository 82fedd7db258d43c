/*
 * Offers sound and music playback to content by method name. The bound versions take a path, load
 * the clip and pass it to the typed methods, which hand it to TheAudio.
 */
#include "world/effects/play_audio_anim.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(PlayAudioAnim);

void PlayAudioAnim::Describe(Type<PlayAudioAnim>& type) {
  type.Field("channel", &PlayAudioAnim::channel);
  type.Field("volume", &PlayAudioAnim::volume);
  // Content names the clip by its path.
  type.Method(
      "PlaySound", +[](PlayAudioAnim& self, std::string clip) { self.PlaySound(Content::Load<AudioClip>(clip)); });
  type.Method(
      "PlayMusic", +[](PlayAudioAnim& self, std::string clip) { self.PlayMusic(Content::Load<AudioClip>(clip)); });
  type.Method("SetChannel", &PlayAudioAnim::SetChannel);
  type.Method("SetVolume", &PlayAudioAnim::SetVolume);
}

// Channel and volume are read at the call, so SetChannel and SetVolume must come before the sound
// they are meant for.
void PlayAudioAnim::PlaySound(Ref<AudioClip> clip) const { TheAudio::SFX(channel, clip, volume); }

void PlayAudioAnim::PlayMusic(Ref<AudioClip> clip) const { TheAudio::Music(channel, clip, volume); }

}  // namespace Thornvale
