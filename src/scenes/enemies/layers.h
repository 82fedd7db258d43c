#pragma once

#include "engine/core/layers.h"

namespace Mirelock {

/// The collision masks of the enemies' weapons, sight and covers.
struct Layers {
  static constexpr engine::LayerMask Geometry = engine::LayerMask::Of(0);
  static constexpr engine::LayerMask Cover = engine::LayerMask::Of(8);
  static constexpr engine::LayerMask Scope = engine::LayerMask::Of(9);
  static constexpr engine::LayerMask Zones = engine::LayerMask::Of(11);

  /// The enemies and the player.
  static engine::LayerMask Character();
};

}  // namespace Mirelock
