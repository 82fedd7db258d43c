#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/layers.h"

namespace engine {

/// The layer matrix that the game starts with, from "resources/physics.yaml". Without one, all layers collide.
class PhysicsSettings : public Asset {
 public:
  /// Each layer of one set passes through each layer of the other.
  struct Exemption {
    LayerMask layers;
    LayerMask pass_through;

    static void Describe(Type<Exemption>& type);
  };

  std::vector<Exemption> ignore;

  static void Describe(Type<PhysicsSettings>& type);
};

}  // namespace engine
