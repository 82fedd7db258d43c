#pragma once

#include <vector>

namespace engine {

/// A function of one number, given by Hermite keys. An empty curve is 0 everywhere.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float in_slope = 0;
    float out_slope = 0;
  };

  Curve() = default;
  /// Outside its keys the curve repeats when `looped`, and otherwise keeps the end values.
  explicit Curve(std::vector<Key> keys, bool looped = false);

  static Curve Constant(float value);
  /// Straight lines between the keys, whose slopes are ignored.
  static Curve Linear(std::vector<Key> keys, bool looped = false);
  /// A smooth line through the keys that is level at both ends and at every peak.
  static Curve Smooth(std::vector<Key> keys, bool looped = false);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
  bool looped_ = false;
};

}  // namespace engine
