#pragma once

#include "engine/reflect/describable.h"
#include "fps/core/effects/sound_player.h"

namespace Brackfell {

/// A sound some time after an action begins.
struct DelayedSound {
  float Delay = 0;  ///< Seconds.
  SoundPlayer Sound;

  static void Describe(engine::Type<DelayedSound>& type);
};

}  // namespace Brackfell
