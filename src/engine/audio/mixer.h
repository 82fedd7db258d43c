#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// How a sound is to be heard at this moment.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  Vec3 direction = kForward;  ///< Along the listener's axes; its length plays no part.
};

/// The sound device with its voices and decoded files. It knows nothing of scenes.
class Mixer {
 public:
  struct Device;
  using Voice = unsigned;
  enum class Output { kSpeakers, kLoopback };

  /// How many voices may be taken at once.
  static constexpr size_t kVoiceLimit = 48;
  static constexpr int kLoopbackRate = 48000;

  /// Null when there is no such device. Only one mixer may exist at a time.
  static std::unique_ptr<Mixer> Open(Output output);
  Mixer(Output output, std::unique_ptr<Device> device);
  ~Mixer();

  void SetVolume(float volume);

  /// Takes a voice and plays `file` on it from `offset` seconds. A long file is decoded beside the game, and until it
  /// is ready this gives nothing and takes no voice: ask again on a later frame.
  std::optional<Voice> Start(const std::filesystem::path& file, float offset, const VoiceSettings& settings);
  void Adjust(Voice voice, const VoiceSettings& settings);
  bool HasFinished(Voice voice) const;
  /// Silences the voice and gives it back.
  void Release(Voice voice);

  bool IsLoopback() const { return output_ == Output::kLoopback; }
  /// Loopback only: mixes the next `seconds`, as pairs of left and right.
  std::vector<Vec2> Render(float seconds);

 private:
  struct Decoded;

  /// Nothing while the file is still being decoded.
  std::optional<unsigned> BufferOf(const std::filesystem::path& file);
  unsigned Upload(const std::filesystem::path& file, const Decoded& sound);

  Output output_;
  std::unique_ptr<Device> device_;
  std::vector<Voice> voices_;
  std::deque<Voice> free_voices_;  ///< Longest unused first.
  std::map<std::filesystem::path, unsigned> buffers_;
  std::map<std::filesystem::path, std::future<Decoded>> decoding_;
};

}  // namespace engine
