/*
 * Tells reflection where sounds are found, and measures a clip by opening its file without
 * decoding it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_file.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace engine {

ENGINE_REGISTER(AudioClip);

void AudioClip::Describe(Type<AudioClip>& type) { type.Folder("sounds", {".ogg", ".wav"}); }

float AudioClip::Length() const {
  if (length_) return *length_;
  try {
    length_ = SoundFile(File()).Seconds();
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    // A stored 0 spares later calls another failed opening.
    length_ = 0;
  }
  return *length_;
}

}  // namespace engine
