#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace engine {

/// An open WAV or Ogg file, mono or stereo.
class SoundFile {
 public:
  /// Throws `Error` when the file is no such sound.
  explicit SoundFile(const std::filesystem::path& path);

  int Channels() const { return channels_; }
  /// Frames a second.
  int Rate() const { return rate_; }
  float Seconds() const { return static_cast<float>(frames_) / static_cast<float>(rate_); }

  /// Decodes the rest of the file. The channels are interleaved.
  std::vector<int16_t> ReadSamples();

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
  int channels_ = 0;
  int rate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace engine
