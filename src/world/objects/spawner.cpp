/*
 * Tries at intervals of game time to put something from a list of craft rows on the ground nearby.
 * `OnFrame` runs the clock and, when it is due, goes through `SpawnIfNotMax` to `Spawn`. The clock
 * is kept in the player's save under the spawner's own key, so that a wait carries on after
 * loading.
 */
#include "world/objects/spawner.h"

#include "data/items/craft_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "survival/tools/physics_tool.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kGroundSearchHeight = 100;

}  // namespace

ENGINE_REGISTER(Spawner);

void Spawner::Describe(Type<Spawner>& type) {
  type.Field("spawn_interval", &Spawner::spawn_interval);
  type.Field("spawn_radius", &Spawner::spawn_radius);
  type.Field("spawn_max", &Spawner::spawn_max);
  type.Field("spawn_max_radius", &Spawner::spawn_max_radius);
  type.Field("valid_floor_layer", &Spawner::valid_floor_layer);
  type.Field("spawn_data", &Spawner::spawn_data);
}

void Spawner::OnFirstFrame() { spawn_timer = PlayerData::Get()->GetCustomFloat(GetTimerUID()); }

void Spawner::OnFrame() {
  if (IsGamePaused()) return;
  spawn_timer += GameHoursThisFrame();
  if (spawn_timer > spawn_interval) {
    // Restarts whatever the attempt brings, so a full or failed one waits another whole interval.
    // With an interval of 8, a timer at 8.3 goes back to 0 and the 0.3 is dropped.
    spawn_timer = 0;
    SpawnIfNotMax();
  }
  PlayerData::Get()->SetCustomFloat(GetTimerUID(), spawn_timer);
}

void Spawner::SpawnIfNotMax() {
  if (!IsFull()) Spawn();
}

void Spawner::Spawn() {
  const Ref<CraftData> row = Random::Pick(spawn_data);
  if (!row) return;
  const Vec3 spot = RandomPointAround(Position(), 0, spawn_radius);
  if (const auto ground = PhysicsTool::FindGroundPosition(spot, kGroundSearchHeight, valid_floor_layer)) {
    CraftData::Create(row, *ground);
  }
}

int Spawner::CountObjectsInRange() const {
  int count = 0;
  // The rows share one limit: 2 objects of one row and 1 of another fill a `spawn_max` of 3.
  for (const Ref<CraftData> row : spawn_data)
    count += CraftData::CountObjectInRadius(row, Position(), spawn_max_radius);
  return count;
}

}  // namespace Thornvale
