/*
 * Turns a component's calls into playbacks of the shared `Soundscape`. The source keeps no list of
 * its own: it finds its playbacks again by their `source`.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/soundscape.h"
#include "engine/reflect/type.h"

namespace engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip);
  type.Field("volume", &AudioSource::volume);
  type.Field("pitch", &AudioSource::pitch);
  type.Field("loop", &AudioSource::loop);
  type.Field("play_on_enable", &AudioSource::play_on_enable);
  type.Field("spatial_blend", &AudioSource::spatial_blend);
  type.Field("min_distance", &AudioSource::min_distance);
  type.Field("max_distance", &AudioSource::max_distance);
  type.Field("priority", &AudioSource::priority);
  type.Method("Play", &AudioSource::Play);
  type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  // One-shots are passed over here, so they sound on across a restart.
  Soundscape::Get().StopIf([this](const Playback& playback) { return playback.source == this && !playback.one_shot; });
  // Pitch and looping are left out, because `Refresh` takes both from the source at every update.
  Soundscape::Get().Start({.clip = clip, .source = this, .one_shot = false});
}

void AudioSource::PlayOneShot(Ref<AudioClip> one_shot, float volume_scale) {
  if (!IsActiveAndEnabled()) return;
  // The pitch is copied now, since `Refresh` leaves that of a one-shot alone; volume and distances
  // still follow the source.
  Soundscape::Get().Start({.clip = one_shot, .source = this, .volume_scale = volume_scale, .pitch = pitch});
}

void AudioSource::Stop() {
  Soundscape::Get().StopIf([this](const Playback& playback) { return playback.source == this; });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Soundscape::Get().Playbacks(),
                             [this](const Playback& playback) { return playback.source == this; });
}

void AudioSource::OnEnabled() {
  if (play_on_enable) Play();
}

void AudioSource::OnDisabled() { Stop(); }

}  // namespace engine
