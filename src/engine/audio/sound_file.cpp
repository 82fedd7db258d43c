/*
 * Opens a sound with libsndfile and notes its format at once, so that its length is known without
 * decoding; the samples are read separately.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include "engine/core/log.h"

namespace engine {

SoundFile::SoundFile(const std::filesystem::path& path) : file_(nullptr, sf_close) {
  SF_INFO info{};
  file_.reset(sf_open(path.c_str(), SFM_READ, &info));
  if (!file_) throw Error(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
  if (info.channels > 2) throw Error(fmt::format("{}: a sound is mono or stereo", path.string()));
  // The library reports the largest count for a stream that was cut off.
  if (info.frames <= 0 || info.frames == SF_COUNT_MAX) {
    throw Error(fmt::format("{}: the sound is empty or cut off", path.string()));
  }
  channels_ = info.channels;
  rate_ = info.samplerate;
  frames_ = info.frames;
  // Ogg decodes to floating point, where peaks can exceed 16 bits; clipping holds them at the
  // limit instead of letting them wrap.
  sf_command(file_.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

std::vector<int16_t> SoundFile::ReadSamples() {
  std::vector<int16_t> samples(frames_ * channels_);
  // Fewer frames may arrive than were announced: 900 of 1000 in stereo leave 1800 samples.
  samples.resize(sf_readf_short(file_.get(), samples.data(), frames_) * channels_);
  return samples;
}

}  // namespace engine
