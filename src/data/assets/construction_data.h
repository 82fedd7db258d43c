#pragma once

#include <string>
#include <vector>

#include "data/items/craft_data.h"
#include "data/items/item_enums.h"

namespace Thornvale {

/// A kind of construction that the player can build.
class ConstructionData : public CraftData {
 public:
  engine::Ref<engine::SceneObject> construction_prefab;
  engine::Ref<ItemData> take_item_data;  ///< What the player gets for taking it back.
  DurabilityType durability_type = DurabilityType::None;
  float durability = 0;  ///< When new, in game hours.

  static void Describe(engine::Type<ConstructionData>& type);

  bool HasDurability() const { return WearsOut(durability_type, durability); }

  /// Refills the table from a folder of the resources; "" is their root.
  static void Load(const std::string& folder);
  static engine::Ref<ConstructionData> Get(const std::string& id);
  static const std::vector<engine::Ref<ConstructionData>>& GetAll() { return construction_data; }

 private:
  void OnLoaded() override;

  static inline std::vector<engine::Ref<ConstructionData>> construction_data;
};

}  // namespace Thornvale
