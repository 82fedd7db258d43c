#pragma once

#include <array>
#include <bitset>

#include "engine/core/layers.h"

namespace engine::physics {

/// Which layers pass through each other.
class LayerMatrix {
 public:
  /// Starts as the content's `PhysicsSettings` say.
  LayerMatrix();

  bool Collide(int layer, int other) const { return !ignored_.at(layer).test(other); }
  void SetIgnored(int layer, int other, bool ignore);

 private:
  std::array<std::bitset<kLayerCount>, kLayerCount> ignored_;
};

}  // namespace engine::physics
