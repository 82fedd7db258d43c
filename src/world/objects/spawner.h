#pragma once

#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "world/objects/saved_component.h"

namespace Thornvale {

class CraftData;

/// Keeps its surroundings stocked with items, plants or creatures.
class Spawner : public SavedComponent {
 public:
  float spawn_interval = 8;  ///< Game hours between attempts.
  float spawn_radius = 10;
  int spawn_max = 1;  ///< Nothing new while this many are within `spawn_max_radius`.
  float spawn_max_radius = 10;
  engine::LayerMask valid_floor_layer = engine::LayerMask::Of(9);
  std::vector<engine::Ref<CraftData>> spawn_data;  ///< One is drawn for each spawn.

  static void Describe(engine::Type<Spawner>& type);

  /// One try, which fails where there is no floor.
  void Spawn();
  void SpawnIfNotMax();
  bool IsFull() const { return CountObjectsInRange() >= spawn_max; }
  int CountObjectsInRange() const;
  std::string GetTimerUID() const { return GetSubUID("timer"); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float spawn_timer = 0;  ///< Game hours since the last attempt.
};

}  // namespace Thornvale
