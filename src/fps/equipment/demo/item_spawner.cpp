/*
 * Turns a spawn request into a timed batch of pickups. SpawnItems checks the cooldown, settles the
 * whole list at once, in order or by random draw, and hands it to a routine that places the
 * pickups one by one within the collider's bounds.
 */
#include "fps/equipment/demo/item_spawner.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "fps/core/interaction/item_pickup.h"

using namespace engine;

namespace Brackfell {

namespace {

Vec3 RandomBetween(Vec3 low, Vec3 high) {
  Vec3 drawn;
  for (int axis = 0; axis < 3; ++axis) drawn[axis] = Random::Range(low[axis], high[axis]);
  return drawn;
}

}  // namespace

ENGINE_REGISTER(ItemSpawner);

void ItemSpawner::ItemToSpawn::Describe(Type<ItemToSpawn>& type) {
  type.Field("ItemPickup", &ItemToSpawn::ItemPickup);
  type.Field("Amount", &ItemToSpawn::Amount);
}

void ItemSpawner::Describe(Type<ItemSpawner>& type) {
  type.Field("OneTimeSpawn", &ItemSpawner::OneTimeSpawn);
  type.Field("m_SpawnType", &ItemSpawner::m_SpawnType);
  type.Field("m_ItemsToSpawn", &ItemSpawner::m_ItemsToSpawn);
  type.Field("m_RandomRotation", &ItemSpawner::m_RandomRotation);
  type.Field("m_ParticleEffects", &ItemSpawner::m_ParticleEffects);
  type.Field("m_CanSpawnDelay", &ItemSpawner::m_CanSpawnDelay);
  type.Field("m_InitialItemSpawnDelay", &ItemSpawner::m_InitialItemSpawnDelay);
  type.Field("m_DelayBetweenItemSpawns", &ItemSpawner::m_DelayBetweenItemSpawns);
  type.Field("m_ItemDestroyDelay", &ItemSpawner::m_ItemDestroyDelay);
  type.Field("m_StartSpawnAudio", &ItemSpawner::m_StartSpawnAudio);
  type.Field("m_EndSpawnAudio", &ItemSpawner::m_EndSpawnAudio);
  type.Method("SpawnItems", &ItemSpawner::SpawnItems);
}

void ItemSpawner::OnCreated() {
  m_Collider = GetComponent<BoxCollider>();
  m_AudioSource = GetComponent<AudioSource>();
}

void ItemSpawner::SpawnItems(int maxSpawnCount) {
  if (!m_CanSpawn || Time::Now() <= m_NextTimeCanSpawn) return;
  // The cooldown runs from the accepted request, so the batch's own delays count towards it. A
  // request that comes too early is dropped, not queued.
  m_NextTimeCanSpawn = Time::Now() + m_CanSpawnDelay;
  // PickAtRandom relies on this upper bound to keep its index inside the list. A negative request
  // becomes 0.
  const int count = ClampInt(maxSpawnCount, 0, static_cast<int>(m_ItemsToSpawn.size()));
  StartRoutine(SpawnAll(m_SpawnType == ItemSpawnSuccesion::InOrder ? PickInOrder(count) : PickAtRandom(count)));
}

ItemSpawner::Pickups ItemSpawner::PickInOrder(int count) const {
  Pickups picked;
  for (const ItemToSpawn& entry : m_ItemsToSpawn) {
    // With amounts 3 and 2 and a count of 2, the first entry fills both places and the second
    // gives none.
    for (int i = 0; i < entry.Amount && std::ssize(picked) < count; ++i) picked.push_back(entry.ItemPickup);
  }
  return picked;
}

ItemSpawner::Pickups ItemSpawner::PickAtRandom(int count) {
  Pickups picked;
  for (int i = 0; i < count; ++i) {
    // Later draws start behind place i, so no entry is picked twice in a batch. The list itself
    // stays reordered.
    std::swap(m_ItemsToSpawn[i], m_ItemsToSpawn[Random::Range(i, static_cast<int>(m_ItemsToSpawn.size()))]);
    picked.push_back(m_ItemsToSpawn[i].ItemPickup);
  }
  return picked;
}

// Takes the list by value, because the routine runs on after the SpawnItems call that made it.
Routine ItemSpawner::SpawnAll(Pickups pickups) {
  co_await Seconds(m_InitialItemSpawnDelay);
  m_StartSpawnAudio.Play(m_AudioSource);
  for (const auto pickup : pickups) {
    // An empty entry costs no delay, though it has used up a place in the count.
    if (!pickup) continue;
    Spawn(pickup);
    co_await Seconds(m_DelayBetweenItemSpawns);
  }
  if (OneTimeSpawn) m_CanSpawn = false;
  m_EndSpawnAudio.Play(m_AudioSource);
}

void ItemSpawner::Spawn(Ref<ItemPickup> pickup) const {
  // The sign of a setting is dropped so that the low end never exceeds the high one: -90 still
  // gives a range from -90 to 90.
  const Vec3 most_turn = glm::abs(m_RandomRotation);
  const Quat rotation = Euler(RandomBetween(-most_turn, most_turn));
  const Bounds bounds = m_Collider->WorldBounds();
  const Vec3 position = RandomBetween(bounds.min, bounds.max);
  Destroy(Instantiate(pickup, position, rotation)->Owner(), m_ItemDestroyDelay);
  if (m_ParticleEffects) Instantiate(m_ParticleEffects, position, rotation);
}

}  // namespace Brackfell
