/*
 * Evaluates piecewise cubic curves. The constructor sorts the keys by time, which the search in
 * `Evaluate` relies on; `Linear` and `Smooth` then fill in slopes from neighbouring keys, `Smooth`
 * starting from the result of `Linear`.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/math.h"

namespace engine {
namespace {

// Keys at the same time give 0 instead of a division by zero.
float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, bool looped) : keys_(std::move(keys)), looped_(looped) {
  std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Constant(float value) { return Curve({Key{0, value}}); }

Curve Curve::Linear(std::vector<Key> keys, bool looped) {
  Curve curve(std::move(keys), looped);
  for (size_t i = 1; i < curve.keys_.size(); ++i) {
    curve.keys_[i - 1].out_slope = curve.keys_[i].in_slope = Slope(curve.keys_[i - 1], curve.keys_[i]);
  }
  return curve;
}

Curve Curve::Smooth(std::vector<Key> keys, bool looped) {
  Curve curve = Linear(std::move(keys), looped);
  for (Key& key : curve.keys_) {
    // The harmonic mean of the two slopes never overshoots a key.
    const float product = key.in_slope * key.out_slope;
    // Slopes 1 and 3 give 1.5. At a peak the signs differ, so the product is not positive and the
    // key becomes level.
    key.in_slope = key.out_slope = product > 0 ? 2 * product / (key.in_slope + key.out_slope) : 0;
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const float start = keys_.front().time;
  const float length = keys_.back().time - start;
  if (looped_ && length > 0) time = start + Repeat(time - start, length);

  // The first key later than `time`, so `span` below is never zero; where keys share a time, the
  // last of them counts.
  const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (to == keys_.begin()) return keys_.front().value;
  if (to == keys_.end()) return keys_.back().value;

  const Key& from = *(to - 1);
  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to->value - from.value;
  // The chord plus a bulge, so that a straight segment is exact.
  const float bulge = (from.out_slope * span - rise) * (1 - t) - (to->in_slope * span - rise) * t;
  return from.value + rise * t + bulge * t * (1 - t);
}

}  // namespace engine
