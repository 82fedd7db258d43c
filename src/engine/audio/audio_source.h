#pragma once

#include "engine/audio/emission.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;

/// Plays one clip of its own and any number of one-shots over it. Disabling it stops them all.
/// `Emission` gives it `volume`, `spatial_blend`, `min_distance`, `max_distance` and `priority`.
class AudioSource : public Component, public Emission {
 public:
  Ref<AudioClip> clip;  ///< What the next `Play` plays.
  float pitch = 1;      ///< A factor of speed.
  bool loop = false;
  bool play_on_enable = false;

  static void Describe(Type<AudioSource>& type);

  /// Starts `clip` from its beginning, in place of what an earlier `Play` started. Does nothing while disabled.
  void Play();
  /// Plays a clip once, at the present pitch, over whatever else is playing. An empty one is ignored.
  void PlayOneShot(Ref<AudioClip> one_shot, float volume_scale = 1);
  /// Stops the one-shots too.
  void Stop();
  /// Whether `clip` or a one-shot is still running. It follows their lengths even with no sound device.
  bool IsPlaying() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
