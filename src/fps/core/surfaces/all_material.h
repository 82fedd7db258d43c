#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Brackfell {
class SurfaceInfo;
}

/// All material: gives one surface to every collider on and below its object.
class L_全材质 : public engine::Component {
 public:
  engine::Ref<Brackfell::SurfaceInfo> surfaceInfo;
  std::vector<engine::Ref<engine::Collider>> colliders;

  static void Describe(engine::Type<L_全材质>& type);

 private:
  void OnFirstFrame() override;
};
