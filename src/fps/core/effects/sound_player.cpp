/*
 * Picks a clip from a set and plays it on a given source, at a point in the world or through
 * `AudioUtils`. The ways to play share `NextClip` and its remembered index, and each multiplies
 * the caller's volume by a fresh draw from `GetVolume`. Only playing on a source varies the pitch.
 */
#include "fps/core/effects/sound_player.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "fps/core/effects/audio_utils.h"
#include "fps/core/util/extensions.h"

using namespace engine;

namespace Brackfell {

void SoundPlayer::Describe(Type<SoundPlayer>& type) {
  type.Field("m_Clips", &SoundPlayer::m_Clips);
  type.Field("m_VolumeRange", &SoundPlayer::m_VolumeRange);
  type.Field("m_PitchRange", &SoundPlayer::m_PitchRange);
  type.Field("m_VolumeMultiplier", &SoundPlayer::m_VolumeMultiplier);
}

// With the default range and multiplier, a caller's volume of 0.2 ends up between 0.1 and 0.15.
float SoundPlayer::GetVolume() const { return Random::Range(m_VolumeRange.x, m_VolumeRange.y) * m_VolumeMultiplier; }

void SoundPlayer::Play(ItemSelection::Method method, Ref<AudioSource> audioSource, float volume) {
  if (!audioSource || m_Clips.empty()) return;
  const auto clip = NextClip(method);
  // Written to the source itself, so it stays there after the clip has ended.
  audioSource->pitch = Random::Range(m_PitchRange.x, m_PitchRange.y);
  audioSource->PlayOneShot(clip, volume * GetVolume());
}

void SoundPlayer::Play(Ref<AudioSource> audioSource, float volume) {
  Play(ItemSelection::Method::RandomExcludeLast, audioSource, volume);
}

void SoundPlayer::PlayAtPosition(ItemSelection::Method method, Vec3 position, float volume) {
  if (const auto clip = NextClip(method)) Audio::PlayAtPoint(clip, position, volume * GetVolume());
}

void SoundPlayer::Play2D(ItemSelection::Method method, float volume) {
  const auto clip = NextClip(method);
  // Without an `AudioUtils` instance the sound is dropped.
  if (clip && AudioUtils::Instance()) AudioUtils::Instance()->Play2D(clip, volume * GetVolume());
}

Ref<AudioClip> SoundPlayer::NextClip(ItemSelection::Method method) {
  // An index outside the list, such as the initial -1, is moved to the last clip: 2 in a set of
  // three.
  if (!Extensions::IndexIsValid(m_Clips, m_LastClipPlayed)) m_LastClipPlayed = ClipCount() - 1;
  return ItemSelection::Select(m_Clips, m_LastClipPlayed, method);
}

}  // namespace Brackfell
