#pragma once

#include <memory>
#include <string>

#include "world/objects/craftable.h"

namespace engine {
class AudioClip;
}

namespace Thornvale {

class ItemData;
class PlantData;
class PlayerCharacter;
struct SowedPlantData;

/// One growth stage of a plant. It grows by giving way to the template of the next stage. Times are game hours.
class Plant : public Registered<Plant, PlantData, Craftable> {
 public:
  int growth_stage = 0;
  float grow_time = 8;
  float water_grow_boost = 1;  ///< Added to the rate of growth while it is watered.
  float water_duration = 4;
  bool regrow_on_death = false;  ///< Its death sows a new one on the spot.
  engine::Ref<ItemData> fruit;
  float fruit_grow_time = 0;
  engine::Ref<engine::SceneObject> fruit_model;
  engine::Ref<engine::SceneObject> water_model;  ///< Shown while it is watered, so that one can tell.
  bool death_on_harvest = false;
  engine::Ref<engine::SceneObject> gather_fx;
  engine::Ref<engine::AudioClip> gather_audio;

  static void Describe(engine::Type<Plant>& type);
  static engine::Instances<Plant>& List() { return plant_list; }

  /// A plant to be placed, with no record yet. A `stage` that the row lacks gives its `plant_prefab`.
  static engine::Ref<Plant> CreateBuildMode(engine::Ref<PlantData> row, engine::Vec3 pos, int stage);
  static engine::Ref<Plant> Create(engine::Ref<PlantData> row, engine::Vec3 pos, int stage);
  static engine::Ref<Plant> Create(engine::Ref<PlantData> row, engine::Vec3 pos, engine::Quat rot, int stage);
  /// Brings back a saved one. Nothing if the record is missing, is of another scene or names no row.
  static engine::Ref<Plant> Spawn(const std::string& uid, engine::Ref<engine::SceneObject> parent = nullptr);

  /// To the next stage, if there is one.
  void GrowPlant();
  /// Replaces this object by one of that stage.
  void GrowPlant(int stage);
  void GrowFruit();
  void RemoveFruit();
  void Water();
  /// The fruit stays if the character has no room for it.
  void Harvest(engine::Ref<PlayerCharacter> character);
  void Kill();
  void KillNoLoot();

  bool HasFruit() const { return has_fruit; }
  bool HasWater() const { return boost_timer > 0; }
  bool IsFullyGrown() const { return growth_stage + 1 >= nb_stages; }
  std::shared_ptr<SowedPlantData> SaveData() const;
  bool IsFindable() const override { return IsBuilt(); }
  bool IsCounted() const override { return IsBuilt(); }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void SlowUpdate();
  void OnBuild();
  void OnDeath();
  void SetFruit(bool ripe);
  void SetWatered(float hours);
  void SaveProgress(float hours) const;
  /// Answers the uid of the new record.
  std::string AddRecord(int stage) const;

  int nb_stages = 1;
  float growth_progress = 0;
  float fruit_progress = 0;
  bool has_fruit = false;
  float boost_mult = 1;
  float boost_timer = 0;
  float update_timer = 0;  ///< Seconds.

  static inline engine::Instances<Plant> plant_list;
};

}  // namespace Thornvale
