#pragma once

#include <vector>

#include "engine/animation/parameters.h"

namespace engine::animation {

/// A test of a machine's parameters, such as `Move && !Swim || Speed > 0.5`. The empty one always holds.
class Condition {
 public:
  /// One parameter against one number.
  struct Comparison {
    int parameter = 0;
    bool (*holds)(float value, float operand) = nullptr;
    float operand = 0;
    bool uses_trigger = false;
  };

  /// Comparisons that must all hold.
  using Alternative = std::vector<Comparison>;

  Condition() = default;
  Condition(const Node& node, const Parameters& parameters);

  /// The first alternative that holds, or null.
  const Alternative* Match(const std::vector<float>& values) const;

 private:
  std::vector<Alternative> alternatives_{Alternative()};
};

}  // namespace engine::animation
