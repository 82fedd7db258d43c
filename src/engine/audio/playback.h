#pragma once

#include <optional>

#include "engine/audio/emission.h"
#include "engine/audio/mixer.h"
#include "engine/core/object.h"

namespace engine {

class AudioClip;
class AudioSource;
class SceneObject;

/// One run of a clip. Its time passes whether or not it has a voice to be heard with.
struct Playback {
  Ref<AudioClip> clip;
  Ref<AudioSource> source;  ///< Empty for a sound that was left at a point.
  bool one_shot = true;     ///< Otherwise it follows its source's pitch and looping.
  float volume_scale = 1;
  float pitch = 1;
  Emission emission;
  Vec3 position;

  std::optional<float> elapsed;  ///< Seconds into the clip; nothing until the end of the frame that started it.
  VoiceSettings heard;
  std::optional<Mixer::Voice> voice;

  /// Takes over the source's present settings, and works out how they sound to `ears`, which may be null.
  void Refresh(const SceneObject* ears);
  void Advance(float seconds);
  bool HasRunOut() const;
};

}  // namespace engine
