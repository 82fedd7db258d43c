#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fps/core/effects/sound_player.h"

namespace engine {
class BoxCollider;
class ParticleSystem;
}  // namespace engine

namespace Brackfell {

class ItemPickup;

/// Drops pickups inside its box collider when it is asked to.
class ItemSpawner : public engine::Component {
 public:
  enum class ItemSpawnSuccesion { InOrder, Random };

  /// A pickup, and how many of it come when they come in order.
  struct ItemToSpawn {
    engine::Ref<Brackfell::ItemPickup> ItemPickup;
    int Amount = 1;

    static void Describe(engine::Type<ItemToSpawn>& type);
  };

  bool OneTimeSpawn = false;
  ItemSpawnSuccesion m_SpawnType = ItemSpawnSuccesion::InOrder;
  std::vector<ItemToSpawn> m_ItemsToSpawn;
  engine::Vec3 m_RandomRotation;  ///< Most degrees about each axis.
  engine::Ref<engine::ParticleSystem> m_ParticleEffects;
  // All in seconds.
  float m_CanSpawnDelay = 10;
  float m_InitialItemSpawnDelay = 0.5F;
  float m_DelayBetweenItemSpawns = 0.1F;
  float m_ItemDestroyDelay = 15;
  SoundPlayer m_StartSpawnAudio;
  SoundPlayer m_EndSpawnAudio;

  static void Describe(engine::Type<ItemSpawner>& type);

  /// Never more than there are entries.
  void SpawnItems(int maxSpawnCount);

 private:
  using Pickups = std::vector<engine::Ref<ItemPickup>>;

  void OnCreated() override;
  Pickups PickInOrder(int count) const;
  Pickups PickAtRandom(int count);
  engine::Routine SpawnAll(Pickups pickups);
  void Spawn(engine::Ref<ItemPickup> pickup) const;

  engine::Ref<engine::BoxCollider> m_Collider;
  engine::Ref<engine::AudioSource> m_AudioSource;
  float m_NextTimeCanSpawn = 0;
  bool m_CanSpawn = true;
};

ENGINE_ENUM(ItemSpawner::ItemSpawnSuccesion, InOrder, Random);

}  // namespace Brackfell
