#pragma once

namespace engine {

/// How something gives off sound. Changes are heard at once, also in what is already playing.
struct Emission {
  float volume = 1;         ///< 0..1.
  float spatial_blend = 0;  ///< 0 is heard alike everywhere, 1 comes from the object's place.
  float min_distance = 5;   ///< Metres; full volume within it, and half as loud at each doubling.
  float max_distance = 80;  ///< Metres; silent beyond it.
  int priority = 128;       ///< When voices run out, lower numbers keep theirs.
};

}  // namespace engine
