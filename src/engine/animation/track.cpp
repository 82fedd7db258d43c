/*
 * Turns a track's keys, held value and waves into evenly spaced samples and plays them back by
 * linear interpolation. `Finish` must come before the first `Sample`, which bakes: the samples are
 * made once and do not follow later changes.
 */
#include "engine/animation/track.h"

#include <algorithm>

namespace engine::animation {
namespace {

// Counts of intervals are multiples of this, so that keys at twentieths of a clip are met exactly.
constexpr int kIntervalStep = 20;
constexpr float kIntervalsPerSecond = 60;
constexpr int kMaxIntervals = 240;

}  // namespace

void Track::KeyHeld(float time) {
  // A field without a held value has no rest that is known here, so it gets no key instead of
  // being pulled to zero.
  const bool has_own_rest = channel_.kind == Channel::Kind::kField && !held_;
  if (!keys_.empty() && !has_own_rest) keys_.try_emplace(time, Held());
}

void Track::Finish(float seconds, bool loop, bool linear) {
  loop_ = loop;
  linear_ = linear;
  if (!loop || channel_.kind == Channel::Kind::kTravel || channel_.kind == Channel::Kind::kTurn) {
    loop_ = false;  // Root motion adds up instead of coming round.
    KeyHeld(0);
  }
  if (keys_.size() > 1 || !waves_.empty()) {
    // Half a second needs 30 intervals and is rounded up to 40; ten seconds would need 600 and get
    // 240. A track with one key at most and no waves is constant, and keeps its single interval.
    intervals_ = std::min(CeilToInt(seconds * kIntervalsPerSecond / kIntervalStep) * kIntervalStep, kMaxIntervals);
  }
}

Vec4 Track::Sample(float time) const {
  if (samples_.empty()) Bake();
  const float place = time * static_cast<float>(intervals_);
  // At time 1 the place equals `intervals_`; the clamp steps back to the last interval, so that
  // `index + 1` stays within the samples and the fraction becomes 1.
  const int index = ClampInt(static_cast<int>(place), 0, intervals_ - 1);
  return samples_[index] + (samples_[index + 1] - samples_[index]) * (place - static_cast<float>(index));
}

Vec3 Track::Held() const { return held_.value_or(channel_.kind == Channel::Kind::kScale ? kOne : kZero); }

std::array<Curve, 3> Track::MakeCurves() const {
  std::map<float, Vec3> keys = keys_;
  if (keys.empty()) keys[0] = Held();
  if (loop_) {
    // The neighbouring cycles give the curve its slope across the seam.
    for (const auto& [time, value] : keys_) {
      // A key at 0.25 is repeated at -0.75 and 1.25. A key at 0 also lands on 1, unless one was
      // authored there, which `try_emplace` keeps.
      keys.try_emplace(time - 1, value);
      keys.try_emplace(time + 1, value);
    }
  }
  std::array<Curve, 3> curves;
  for (int axis = 0; axis < 3; ++axis) {
    std::vector<Curve::Key> axis_keys;
    axis_keys.reserve(keys.size());
    for (const auto& [time, value] : keys) axis_keys.push_back({time, value[axis]});
    curves[axis] = linear_ ? Curve::Linear(std::move(axis_keys)) : Curve::Smooth(std::move(axis_keys));
  }
  return curves;
}

void Track::Bake() const {
  const std::array<Curve, 3> curves = MakeCurves();
  // One sample more than there are intervals, so that both ends are included.
  for (int i = 0; i <= intervals_; ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(intervals_);
    Vec3 value(curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time));
    for (const Wave& wave : waves_) value += wave.amplitude * std::sin(2 * kPi * (time * wave.cycles - wave.phase));

    if (channel_.kind == Channel::Kind::kRotation) {
      const Quat turn = Euler(value);
      const Vec4 sample(turn.x, turn.y, turn.z, turn.w);
      // Neighbouring samples are kept on the same side, or `Sample` would interpolate through
      // values near zero between two almost equal rotations.
      samples_.push_back(i > 0 && glm::dot(sample, samples_.back()) < 0 ? -sample : sample);
    } else {
      samples_.emplace_back(value, 0);
    }
  }
}

}  // namespace engine::animation
