#include "engine/audio/playback.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace engine {
namespace {

constexpr float kMinPitch = 0.01F;
constexpr float kFadeStart = 0.7F;     // The share of its range from which a sound fades to nothing.
constexpr float kHeadRadius = 1;       // Metres; a closer sound moves to the middle instead of jumping from ear to ear.
constexpr float kCentringPull = 0.4F;  // Even from the very side, some of a sound reaches the far ear.

float GainAtDistance(const Emission& emission, float distance) {
  const float spread = distance > emission.min_distance ? emission.min_distance / distance : 1;
  return spread * InverseLerp(emission.max_distance, kFadeStart * emission.max_distance, distance);
}

}  // namespace

void Playback::Refresh(const SceneObject* ears) {
  if (source) {
    emission = *source;
    position = source->Position();
    if (!one_shot) {
      pitch = source->pitch;
      heard.loop = source->loop;
    }
  }
  const Vec3 offset = ears ? ears->DirectionToLocal(position - ears->Position()) : kZero;
  const float blend = Clamp01(emission.spatial_blend);
  heard.gain = Clamp01(emission.volume * volume_scale) * Lerp(1, GainAtDistance(emission, Length(offset)), blend);
  heard.pitch = std::max(pitch, kMinPitch);
  heard.direction = Lerp(kForward, ClampLength(offset / kHeadRadius, 1), blend) + kCentringPull * kForward;
}

void Playback::Advance(float seconds) {
  elapsed = elapsed ? *elapsed + seconds * heard.pitch : 0;
  if (heard.loop) elapsed = std::fmod(*elapsed, clip->Length());
}

bool Playback::HasRunOut() const { return elapsed >= clip->Length(); }

}  // namespace engine
