/*
 * Creates audio sources, plays one-shots through a shared source and fades volumes over time.
 * `m_LevelSetters` holds the fade of each source, so a new fade replaces the running one instead
 * of pulling against it.
 */
#include "fps/core/effects/audio_utils.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kVolumeTolerance = 0.01F;

}  // namespace

ENGINE_REGISTER(AudioUtils);

void AudioUtils::Describe(Type<AudioUtils>& type) { type.Field("m_2DAudioSource", &AudioUtils::m_2DAudioSource); }

Ref<AudioSource> AudioUtils::CreateAudioSource(std::string name, Ref<SceneObject> parent, Vec3 localPosition, bool is2D,
                                               float startVolume, float minDistance) {
  const auto object = SceneObject::Create(std::move(name), parent);
  object->SetLocalPosition(localPosition);
  const auto source = object->AddComponent<AudioSource>();
  source->volume = startVolume;
  source->spatial_blend = is2D ? 0 : 1;
  source->min_distance = minDistance;
  return source;
}

void AudioUtils::Play2D(Ref<AudioClip> clip, float volume) {
  if (m_2DAudioSource) m_2DAudioSource->PlayOneShot(clip, volume);
}

void AudioUtils::LerpVolumeOverTime(Ref<AudioSource> audioSource, float targetVolume, float speed) {
  // Drops finished fades, so the map does not keep growing with old sources.
  std::erase_if(m_LevelSetters, [](const auto& entry) { return !entry.second.IsRunning(); });
  StopRoutine(m_LevelSetters[audioSource]);
  m_LevelSetters[audioSource] = StartRoutine(Fade(audioSource, targetVolume, speed));
}

Routine AudioUtils::Fade(Ref<AudioSource> source, float target, float speed) {
  // The source is tested again after each wait, as it may be destroyed during the fade. From 0 to
  // 1 at speed 2 takes about half a second.
  while (source && std::abs(source->volume - target) > kVolumeTolerance) {
    source->volume = MoveTowards(source->volume, target, speed * Time::Delta());
    co_await NextFrame();
  }
  if (!source) co_return;
  // Closes the last 0.01, which also lets the exact test for 0 below succeed.
  source->volume = target;
  if (target == 0) source->Stop();
}

}  // namespace Brackfell
