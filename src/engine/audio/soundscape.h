#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/playback.h"

namespace engine {

/// Everything that is playing. It keeps their time, and lends the mixer's voices to those that matter most.
class Soundscape {
 public:
  static Soundscape& Get();

  /// What is playing goes on in the new mixer, or silently when that is null.
  void SetMixer(std::unique_ptr<Mixer> mixer);
  Mixer* GetMixer() const { return mixer_.get(); }

  /// Ignores a playback without a usable clip.
  void Start(const Playback& playback);
  void StopIf(const std::function<bool(const Playback&)>& condition);
  std::span<const Playback> Playbacks() const { return playbacks_; }

  void Update(float seconds, float master_volume);

 private:
  bool HasFinished(const Playback& playback) const;
  void AssignVoices();
  void ReleaseVoice(Playback& playback);

  std::unique_ptr<Mixer> mixer_;
  std::vector<Playback> playbacks_;
};

}  // namespace engine
