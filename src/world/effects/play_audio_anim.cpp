#include "world/effects/play_audio_anim.h"

#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(PlayAudioAnim);

void PlayAudioAnim::Describe(Type<PlayAudioAnim>& type) {
  type.Field("channel", &PlayAudioAnim::channel);
  type.Field("volume", &PlayAudioAnim::volume);
  type.Method("PlaySound", &PlayAudioAnim::PlaySound);
  type.Method("PlayMusic", &PlayAudioAnim::PlayMusic);
  type.Method("SetChannel", &PlayAudioAnim::SetChannel);
  type.Method("SetVolume", &PlayAudioAnim::SetVolume);
}

void PlayAudioAnim::PlaySound(Ref<AudioClip> clip) const { TheAudio::SFX(channel, clip, volume); }

void PlayAudioAnim::PlayMusic(Ref<AudioClip> clip) const { TheAudio::Music(channel, clip, volume); }

}  // namespace Thornvale
