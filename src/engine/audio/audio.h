#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class AudioClip;

/// The root mean square of each channel of the mix, in 0..1.
struct Loudness {
  float left = 0;
  float right = 0;
};

/// Sound as a whole. Until a device is opened everything plays all the same, unheard.
class Audio {
 public:
  /// Scales all that is heard; 0..1. It stays across scene loads.
  static float ListenerVolume();
  static void SetListenerVolume(float volume);

  /// Plays a clip once, to its end, at a place in the world. An empty one is ignored.
  static void PlayAtPoint(Ref<AudioClip> clip, Vec3 point, float volume = 1);

  // For the program, the frame loop and tests.

  /// Opens the speakers, and answers whether there are any.
  static bool Open();
  /// Mixes in step with the frames instead, for `TakeLoudness`.
  static void OpenLoopback();
  static void Close();
  /// Starts what this frame asked for and moves all sounds on, in real time.
  static void Update();
  /// What the loopback has heard since the last call.
  static Loudness TakeLoudness();
};

}  // namespace engine
