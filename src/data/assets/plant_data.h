#pragma once

#include <string>
#include <vector>

#include "data/items/craft_data.h"

namespace Thornvale {

/// A kind of plant that can be sowed.
class PlantData : public CraftData {
 public:
  engine::Ref<engine::SceneObject> plant_prefab;
  std::vector<engine::Ref<engine::SceneObject>> growth_stage_prefabs;

  static void Describe(engine::Type<PlantData>& type);

  /// The template of a growth stage, or `plant_prefab` if there is no such stage.
  engine::Ref<engine::SceneObject> GetStagePrefab(int stage) const;

  /// Refills the table from a folder of the resources; "" is their root.
  static void Load(const std::string& folder);
  static engine::Ref<PlantData> Get(const std::string& id);
  static const std::vector<engine::Ref<PlantData>>& GetAll() { return plant_data; }

 private:
  static inline std::vector<engine::Ref<PlantData>> plant_data;
};

}  // namespace Thornvale
