#pragma once

#include <vector>

#include "engine/core/layers.h"
#include "engine/scene/component.h"

namespace Brackfell {

/// The places where the player comes back: this object and its active children.
class PlayerSpawnPoints : public engine::Component {
 public:
  float m_MaxVerticalRaycast = 2;  ///< Metres down to the ground.
  engine::LayerMask m_GroundLayerMask;

  static void Describe(engine::Type<PlayerSpawnPoints>& type);

  engine::Vec3 GetRandomSpawnPoint() const;
  static engine::Quat GetRandomRotation();

 private:
  void OnCreated() override;

  std::vector<engine::Ref<engine::SceneObject>> m_Spawnpoints;
};

}  // namespace Brackfell
