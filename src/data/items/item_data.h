#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/items/craft_data.h"
#include "data/items/item_enums.h"
#include "data/items/skine_enum.h"

namespace engine {
class Material;
}

namespace Brackfell::Items {
class ItemInfo;
}

namespace Thornvale {

class AAction;
class BonusEffectData;
class ItemSlot;
class MAction;
class SAction;
class Selectable;

/// A kind of item that can be carried. Loading derives its id, tier, value, energy cost and, for equipment, its
/// durability from what is authored: see docs/data.md.
class ItemData : public CraftData {
 public:
  ItemType type = ItemType::Basic;
  int inventory_max = 20;  ///< Largest stack.
  DurabilityType durability_type = DurabilityType::None;
  float durability = 0;  ///< When new: uses, or game hours.

  EquipSlot equip_slot = EquipSlot::None;
  SkineEnum m_装备 = SkineEnum::none;                     ///< Clothing shown while it is worn.
  std::vector<engine::Ref<engine::Material>> m_装备材质;  ///< Materials of that clothing.
  EquipSide equip_side = EquipSide::Default;
  int armor = 0;
  int bag_size = 0;  ///< Slots; above 0 makes it a bag.
  std::vector<engine::Ref<BonusEffectData>> equip_bonus;

  WeaponType weapon_type = WeaponType::None;
  int m_弹药 = 0;      ///< Ammunition loaded in a new stack.
  int m_伤害 = 0;      ///< Damage.
  int m_伤害穿透 = 0;  ///< Penetration.
  float m_射程 = 1;    ///< Range, in metres.
  float attack_speed = 1;
  float attack_cooldown = 1;  ///< Seconds.
  int strike_per_attack = 0;
  float strike_interval = 0;  ///< Seconds.

  int 生命 = 0;  ///< Health gained by eating it.
  int 饱食 = 0;  ///< Satiety gained.
  int 水分 = 0;  ///< Water gained.
  int 精神 = 0;  ///< Spirit gained.
  std::vector<engine::Ref<BonusEffectData>> eat_bonus;
  float eat_bonus_duration = 0;  ///< Game hours.

  std::vector<engine::Ref<SAction>> actions;
  engine::Ref<ItemData> container_data;  ///< What is left when it is used up or spoils.
  engine::Ref<PlantData> plant_data;
  engine::Ref<ConstructionData> construction_data;
  engine::Ref<CharacterData> character_data;
  engine::Ref<GroupData> projectile_group;  ///< The ammunition of a ranged weapon.

  engine::Ref<engine::SceneObject> item_prefab;  ///< Lying in the world.
  engine::Ref<engine::SceneObject> equipped_prefab;
  engine::Ref<engine::SceneObject> projectile_prefab;

  static void Describe(engine::Type<ItemData>& type);

  /// The title in the colour of its tier.
  std::string titlePro() const;
  /// The slot background of its tier.
  engine::Ref<engine::ui::Sprite> getBG() const;
  int buy_cost() const { return m_价值; }
  int sell_cost() const;

  /// The first-person item of the same title, or nothing.
  engine::Ref<Brackfell::Items::ItemInfo> GetItemInfo() const;

  bool HasDurability() const { return WearsOut(durability_type, durability); }
  /// 0 to 100.
  int GetDurabilityPercent(float current_durability) const;

  bool IsWeapon() const { return type == ItemType::Equipment && weapon_type != WeaponType::None; }
  bool IsMeleeWeapon() const { return IsWeapon() && weapon_type == WeaponType::近战武器; }
  bool IsRangedWeapon() const { return IsWeapon() && weapon_type == WeaponType::远程武器; }
  bool IsBag() const { return type == ItemType::Equipment && bag_size > 0; }

  /// The construction, plant or creature that placing it makes, or nothing.
  engine::Ref<CraftData> GetBuildData() const;
  bool CanBeBuilt() const;
  bool CanBeDropped() const;

  /// The first of its actions that merges it with the other item or the world object, or nothing.
  engine::Ref<MAction> FindMergeAction(engine::Ref<ItemData> other) const;
  engine::Ref<MAction> FindMergeAction(engine::Ref<Selectable> other) const;
  /// The first of its automatic actions that can run now, or nothing.
  engine::Ref<AAction> FindAutoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> islot) const;

  /// Refills the item table from a folder of the resources; "" is their root.
  static void Load(const std::string& folder);
  /// Appends a row to the table. Of two rows with one id, `Get` finds the first.
  static void Add(engine::Ref<ItemData> item);
  static engine::Ref<ItemData> Get(const std::string& item_id);
  static const std::vector<engine::Ref<ItemData>>& GetAll() { return item_data; }
  /// The items that have every one of the groups; none if no group is given.
  static std::vector<engine::Ref<ItemData>> GetItemByGroup(const std::vector<engine::Ref<GroupData>>& groupDatas);

  /// Order by rising and by falling value: 1 if `a` belongs after `b`, else -1. They never answer "equal", so they
  /// are no ordering for the standard sorts; to sort a list, sort it stably by `m_价值`.
  static int f_价值从小到大排序(engine::Ref<ItemData> a, engine::Ref<ItemData> b);
  static int f_价值从大到小排序(engine::Ref<ItemData> a, engine::Ref<ItemData> b);

 private:
  void OnLoaded() override;
  void DeriveValue();
  void DeriveDurability();

  static inline std::vector<engine::Ref<ItemData>> item_data;
  static inline std::unordered_map<std::string, engine::Ref<ItemData>> item_dict;
};

}  // namespace Thornvale
