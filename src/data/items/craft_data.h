#pragma once

#include <string>
#include <vector>

#include "data/assets/s_data.h"
#include "engine/core/ordered_map.h"
#include "engine/math/math.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

namespace engine::ui {
class Sprite;
}

namespace Thornvale {

class CharacterData;
class ConstructionData;
class CraftData;
class GroupData;
class ItemData;
class PlantData;
class PlayerCharacter;

/// Marks that give a row a special use.
struct TypeToggle {
  bool m_图纸 = false;    ///< Blueprint.
  bool m_FPS = false;     ///< Also exists as a first-person item.
  bool m_急救包 = false;  ///< First-aid kit.
  bool m_弹药 = false;    ///< Ammunition.

  static void Describe(engine::Type<TypeToggle>& type);
};

/// One line of a recipe.
struct CostData {
  engine::Ref<ItemData> itemData;
  int count = 1;

  static void Describe(engine::Type<CostData>& type);
};

/// What one craft takes, each entry once, in the order in which the recipe first names it.
struct CraftCostData {
  engine::OrderedMap<engine::Ref<ItemData>, int> craft_items;
  engine::OrderedMap<engine::Ref<GroupData>, int> craft_fillers;
  engine::OrderedMap<engine::Ref<CraftData>, int> craft_requirements;
  engine::Ref<GroupData> craft_near;
};

/// Base of everything that can be crafted or built: items, constructions, plants and creatures.
class CraftData : public IdData {
 public:
  int level = 1;           ///< Quality tier, 1 to 5.
  TypeToggle m_定义类型;   ///< Definition flags.
  int m_价值 = 1;          ///< Value: the price of one in the shop.
  bool m_允许售卖 = true;  ///< May be sold.
  std::string m_title;     ///< Read it through `title()`.
  engine::Ref<engine::ui::Sprite> icon;
  std::string desc;
  std::vector<engine::Ref<GroupData>> groups;

  bool craftable = false;    ///< Craftable without being unlocked first.
  int craft_quantity = 1;    ///< Units made by one craft; a row with 0 is never offered.
  float craft_duration = 0;  ///< Seconds.
  int craft_sort_order = 0;
  engine::Ref<GroupData> craft_near;  ///< A station of this group must be near.
  int m_打造消耗精力 = 1;             ///< Energy spent on crafting or building it.
  std::vector<CostData> craft_items;
  std::vector<engine::Ref<GroupData>> craft_fillers;       ///< Each takes one unit of any item of the group.
  std::vector<engine::Ref<CraftData>> craft_requirements;  ///< Each must exist, and is not used up.
  int craft_xp = 0;
  std::string craft_xp_type;  ///< The level track that gains `craft_xp`.
  engine::Ref<engine::AudioClip> craft_sound;

  static void Describe(engine::Type<CraftData>& type);

  /// The authored title, or else the asset's name.
  std::string title() const;

  bool HasGroup(engine::Ref<GroupData> group) const;
  /// Whether it has any one of the groups.
  bool HasGroup(const std::vector<engine::Ref<GroupData>>& mgroups) const;

  /// This row as that kind, or nothing if it is of another.
  engine::Ref<ItemData> GetItem();
  engine::Ref<ConstructionData> GetConstruction();
  engine::Ref<PlantData> GetPlant();
  engine::Ref<CharacterData> GetCharacter();

  /// Empty in the test mode, where crafting is free.
  CraftCostData GetCraftCost() const;

  /// Refills the table of all kinds from a folder of the resources; "" is their root.
  static void Load(const std::string& folder);
  static engine::Ref<CraftData> Get(const std::string& id);
  static const std::vector<engine::Ref<CraftData>>& GetAll() { return craft_data; }
  static std::vector<engine::Ref<CraftData>> GetAllInGroup(engine::Ref<GroupData> group);
  /// The rows of the group that the character is able to craft, whether or not it has the ingredients.
  static std::vector<engine::Ref<CraftData>> GetAllCraftableInGroup(engine::Ref<PlayerCharacter> character,
                                                                    engine::Ref<GroupData> group);

  /// The world objects that were made from a row.
  static int CountSceneObjects(engine::Ref<CraftData> data);
  static int CountSceneObjects(engine::Ref<CraftData> data, engine::Vec3 position, float range);
  static int CountObjectInRadius(engine::Ref<CraftData> data, engine::Vec3 position, float radius);
  static std::vector<engine::Ref<engine::SceneObject>> GetAllObjectsOf(engine::Ref<CraftData> data);
  static engine::Ref<engine::SceneObject> Create(engine::Ref<CraftData> data, engine::Vec3 position);

 private:
  static inline std::vector<engine::Ref<CraftData>> craft_data;
};

}  // namespace Thornvale
