#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/math/curve.h"

namespace engine::animation {

/// What one clip does with one channel. Times are fractions of the clip.
class Track {
 public:
  struct Wave {
    Vec3 amplitude;
    float phase = 0;
    float cycles = 1;
  };

  explicit Track(Channel channel) : channel_(std::move(channel)) {}

  const Channel& GetChannel() const { return channel_; }

  void SetHeld(Vec3 value) { held_ = value; }
  void SetKey(float time, Vec3 value) { keys_[time] = value; }
  /// Keys the value that the track would have without keys, unless it has a key at that time, or none at all.
  void KeyHeld(float time);
  void AddWave(const Wave& wave) { waves_.push_back(wave); }
  /// Ends the authoring. `seconds` decides how finely the track is sampled.
  void Finish(float seconds, bool loop, bool linear);

  /// The value at `time` in 0..1; for a rotation, a quaternion as x, y, z, w that is not quite of unit length.
  Vec4 Sample(float time) const;

 private:
  Vec3 Held() const;
  std::array<Curve, 3> MakeCurves() const;
  void Bake() const;

  Channel channel_;
  std::optional<Vec3> held_;
  std::map<float, Vec3> keys_;
  std::vector<Wave> waves_;
  int intervals_ = 1;
  bool loop_ = false;
  bool linear_ = false;
  mutable std::vector<Vec4> samples_;  ///< Made on first use, so that playing needs no curves or trigonometry.
};

}  // namespace engine::animation
