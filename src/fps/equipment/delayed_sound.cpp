/*
 * Exposes the delay and its sound to reflection, so that the pair can be authored together.
 */
#include "fps/equipment/delayed_sound.h"

#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

void DelayedSound::Describe(Type<DelayedSound>& type) {
  type.Field("Delay", &DelayedSound::Delay);
  type.Field("Sound", &DelayedSound::Sound);
}

}  // namespace Brackfell
