#pragma once

#include <string>
#include <vector>

#include "data/items/craft_data.h"

namespace Thornvale {

/// A kind of creature that can be released, trained or tamed.
class CharacterData : public CraftData {
 public:
  engine::Ref<engine::SceneObject> character_prefab;
  engine::Ref<ItemData> take_item_data;  ///< What the player gets for picking it up.

  static void Describe(engine::Type<CharacterData>& type);

  /// Refills the table from a folder of the resources; "" is their root.
  static void Load(const std::string& folder);
  static engine::Ref<CharacterData> Get(const std::string& id);
  static const std::vector<engine::Ref<CharacterData>>& GetAll() { return character_data; }

 private:
  static inline std::vector<engine::Ref<CharacterData>> character_data;
};

}  // namespace Thornvale
