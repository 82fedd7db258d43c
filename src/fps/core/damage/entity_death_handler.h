#pragma once

#include <vector>

#include "fps/core/effects/sound_player.h"
#include "fps/core/entity/entity_component.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
}  // namespace engine

namespace Brackfell {

/// Ends an entity whose health has run out. The player has `PlayerDeath` instead.
class EntityDeathHandler : public EntityComponent {
 public:
  engine::Ref<engine::AudioSource> m_AudioSource;
  SoundPlayer m_DeathAudio;
  std::vector<engine::Ref<engine::SceneObject>> m_ObjectsToDisable;
  std::vector<engine::Ref<engine::Component>> m_BehavioursToDisable;
  std::vector<engine::Ref<engine::Collider>> m_CollidersToDisable;
  bool m_EnableDeathAnim = false;
  engine::Ref<engine::Animator> m_Animator;
  float m_DestroyTimer = 0;  ///< Seconds.

  static void Describe(engine::Type<EntityDeathHandler>& type);

 private:
  void OnCreated() override;
  void OnChanged_Health(float health);
  void SwitchOffParts();
};

}  // namespace Brackfell
