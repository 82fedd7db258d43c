/*
 * Turns authored item rows into finished items and keeps the table that finds them again.
 * `OnLoaded` works in a fixed order: the tier is settled first, because the energy limit and the
 * durability are both computed from it. `Load` empties and refills a static list and a static
 * dictionary, which `Add` fills side by side; `Get` reads the dictionary, while `GetItemByGroup`
 * walks the list. The remaining methods answer questions about one item from its own fields, the
 * shared `AssetManager` or the first-person item database.
 */
#include "data/items/item_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/actions/a_action.h"
#include "data/actions/m_action.h"
#include "data/assets/bonus_effect_data.h"
#include "data/assets/character_data.h"
#include "data/assets/construction_data.h"
#include "data/assets/plant_data.h"
#include "data/items/group_data.h"
#include "data/settings/asset_manager.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "fps/core/items/item_database.h"
#include "fps/core/items/item_info.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr int kTierCount = 5;
constexpr size_t kMaxRecipeLines = 5;
constexpr float kCraftSeconds = 1;

constexpr float kCraftMarkup = 1.4f;  // A product is worth this much more than its ingredients.
constexpr int kMinValue = 2;
constexpr int kMaxValue = 999'999;
constexpr int kValuePerSellPrice = 10;
constexpr int kMaxSellPrice = 99'999;

// Indexed by tier minus 1, so tier 1 costs at least 1 energy and tier 5 at least 8.
constexpr std::array<int, kTierCount> kMinEnergyByTier = {1, 2, 4, 6, 8};
constexpr int kMaxEnergy = 20;

/// How many uses an item has when new.
struct Uses {
  int base;
  int per_tier;

  // At tier 3 this gives 250 uses for equipment, 1100 for a weapon, 15 for first aid, and 1 for a
  // thrown weapon as at each other tier.
  float AtTier(int tier) const { return static_cast<float>(base + per_tier * tier); }
};
constexpr Uses kEquipmentUses{100, 50};
constexpr Uses kWeaponUses{500, 200};
constexpr Uses kThrownUses{1, 0};
constexpr Uses kFirstAidUses{0, 5};

/// The tier that a Roman numeral anywhere in the name stands for, or else `fallback`.
int TierInName(const std::string& name, int fallback) {
  // Each comes before the numerals that it contains.
  constexpr std::pair<std::string_view, int> kNumerals[] = {{"IV", 4}, {"V", 5}, {"III", 3}, {"II", 2}, {"I", 1}};
  // The search is a case-sensitive substring match that stops at the first hit, so the list order
  // decides: a name with "III" returns 3 before "II" or "I" is tried.
  for (const auto& [numeral, tier] : kNumerals) {
    if (name.find(numeral) != std::string::npos) return tier;
  }
  return fallback;
}

/// The first of `actions` that is a `Kind` and that `fits`.
template <class Kind, class Test>
Ref<Kind> FindAction(const std::vector<Ref<SAction>>& actions, Test fits) {
  // The cast is tested before `fits` is called, because the test is handed the dereferenced
  // candidate. Actions of another kind are passed over.
  for (const Ref<SAction> action : actions) {
    const Ref<Kind> candidate = action.As<Kind>();
    if (candidate && fits(*candidate)) return candidate;
  }
  return {};
}

}  // namespace

ENGINE_REGISTER(ItemData);

// Inherited fields that loading works on, such as `level` and `craft_items`, do not appear below
// because this class does not declare them; only the `Base` call refers to their class.
void ItemData::Describe(Type<ItemData>& type) {
  type.Base<CraftData>();
  type.Field("type", &ItemData::type);
  type.Field("inventory_max", &ItemData::inventory_max);
  type.Field("durability_type", &ItemData::durability_type);
  type.Field("durability", &ItemData::durability);
  type.Field("equip_slot", &ItemData::equip_slot);
  type.Field("m_装备", &ItemData::m_装备);
  type.Field("m_装备材质", &ItemData::m_装备材质);
  type.Field("equip_side", &ItemData::equip_side);
  type.Field("armor", &ItemData::armor);
  type.Field("bag_size", &ItemData::bag_size);
  type.Field("equip_bonus", &ItemData::equip_bonus);
  type.Field("weapon_type", &ItemData::weapon_type);
  type.Field("m_弹药", &ItemData::m_弹药);
  type.Field("m_伤害", &ItemData::m_伤害);
  type.Field("m_伤害穿透", &ItemData::m_伤害穿透);
  type.Field("m_射程", &ItemData::m_射程);
  type.Field("attack_speed", &ItemData::attack_speed);
  type.Field("attack_cooldown", &ItemData::attack_cooldown);
  type.Field("strike_per_attack", &ItemData::strike_per_attack);
  type.Field("strike_interval", &ItemData::strike_interval);
  type.Field("生命", &ItemData::生命);
  type.Field("饱食", &ItemData::饱食);
  type.Field("水分", &ItemData::水分);
  type.Field("精神", &ItemData::精神);
  type.Field("eat_bonus", &ItemData::eat_bonus);
  type.Field("eat_bonus_duration", &ItemData::eat_bonus_duration);
  type.Field("actions", &ItemData::actions);
  type.Field("container_data", &ItemData::container_data);
  type.Field("plant_data", &ItemData::plant_data);
  type.Field("construction_data", &ItemData::construction_data);
  type.Field("character_data", &ItemData::character_data);
  type.Field("projectile_group", &ItemData::projectile_group);
  type.Field("item_prefab", &ItemData::item_prefab);
  type.Field("equipped_prefab", &ItemData::equipped_prefab);
  type.Field("projectile_prefab", &ItemData::projectile_prefab);
}

void ItemData::OnLoaded() {
  id = GetName();
  // An authored level counts only when the name holds no numeral, and is then forced into 1..5: 0
  // becomes 1 and 9 becomes 5. Either way `level - 1` stays inside the energy table below.
  level = TierInName(id, std::clamp(level, 1, kTierCount));
  DeriveValue();
  craft_duration = kCraftSeconds;
  if (craft_items.size() > kMaxRecipeLines) craft_items.pop_back();
  // A tier 3 item authored with 2 energy ends at 4, and one authored with 30 ends at 20.
  m_打造消耗精力 = std::clamp(m_打造消耗精力, kMinEnergyByTier[level - 1], kMaxEnergy);
  DeriveDurability();
  // Clearing this flag is what makes `PlayerData::SwapInventoryItems` refuse a bag while selling.
  if (bag_size > 0) m_允许售卖 = false;
  // The first-person item's ammunition count replaces the authored one; if no item has the same
  // title, the authored count stays.
  if (m_定义类型.m_FPS && weapon_type == WeaponType::远程武器) {
    if (const auto info = GetItemInfo()) m_弹药 = info->f_子弹();
  }
}

Ref<Brackfell::Items::ItemInfo> ItemData::GetItemInfo() const {
  return Brackfell::Items::ItemDatabase::GetItemByName(title());
}

// The authored value counts only for an item without a recipe. Otherwise each line is marked up
// and truncated by itself, and the sum is shared among the items crafted. With 3 ingredients worth
// 9 and 1 worth 8, the lines give 37 and 11; a recipe that makes 3 sets the value to 16.
// Ingredient values are read as they stand when this runs.
void ItemData::DeriveValue() {
  // The sum is kept in 64 bits because several expensive lines can pass the range of an int before
  // the clamp at the end.
  int64_t total = craft_items.empty() ? m_价值 : 0;
  for (const CostData& line : craft_items) {
    if (!line.itemData) continue;
    total += TruncateToInt(static_cast<float>(line.itemData->m_价值) * static_cast<float>(line.count) * kCraftMarkup);
  }
  // A quantity of 0 only keeps the row out of the crafting lists.
  const int64_t each = total / std::max(craft_quantity, 1);
  // Clamping comes after the division, so a large batch of cheap goods whose share rounds down to
  // 0 is still worth 2.
  m_价值 = static_cast<int>(std::clamp<int64_t>(each, kMinValue, kMaxValue));
}

// Later cases overwrite earlier ones. At tier 2, plain equipment gets 200 uses, a weapon 900, a
// thrown weapon 1, and a first-aid kit 10 whatever else it is. An item that matches no case keeps
// its authored durability.
void ItemData::DeriveDurability() {
  if (type == ItemType::Equipment) {
    durability_type = DurabilityType::UsageCount;
    durability = kEquipmentUses.AtTier(level);
  }
  if (weapon_type != WeaponType::None) {
    durability = (weapon_type == WeaponType::投掷武器 ? kThrownUses : kWeaponUses).AtTier(level);
  }
  if (m_定义类型.m_急救包) durability = kFirstAidUses.AtTier(level);
}

std::string ItemData::titlePro() const { return AssetManager::f_物品名称(*this); }

Ref<ui::Sprite> ItemData::getBG() const { return AssetManager::GetTier(level).m_图标; }

// Integer division drops the remainder, and the lower bound keeps cheap items sellable: a value of
// 2 sells for 1, and 999,999 sells for 99,999.
int ItemData::sell_cost() const { return std::clamp(m_价值 / kValuePerSellPrice, 1, kMaxSellPrice); }

// The threshold keeps items without durability from causing a division by zero. 30 uses left of
// 250 give 12, and a stock above the full durability still gives 100.
int ItemData::GetDurabilityPercent(float current_durability) const {
  constexpr float kNoDurability = 0.01f;
  return durability <= kNoDurability ? 0 : RoundToInt(Clamp01(current_durability / durability) * 100);
}

// If more than one is set, a construction wins over a plant and a plant over a creature.
// `CanBeBuilt` relies on the null that comes back when none is set.
Ref<CraftData> ItemData::GetBuildData() const {
  if (construction_data) return construction_data;
  if (plant_data) return plant_data;
  return character_data;
}

bool ItemData::CanBeBuilt() const { return GetBuildData() != nullptr; }

// The answer is the same for all items: it depends on the shared prefab list having its common
// drop object, not on `item_prefab`.
bool ItemData::CanBeDropped() const { return AssetManager::Instance()->m_预制件列表.m_通用掉落物 != nullptr; }

Ref<MAction> ItemData::FindMergeAction(Ref<ItemData> other) const {
  return FindAction<MAction>(actions, [&](const MAction& action) { return action.Accepts(other); });
}

Ref<MAction> ItemData::FindMergeAction(Ref<Selectable> other) const {
  return FindAction<MAction>(actions, [&](const MAction& action) { return action.Accepts(other); });
}

// This only picks the action and leaves starting it to the caller. The test takes the character
// and the slot, so the same item can give different answers.
Ref<AAction> ItemData::FindAutoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> islot) const {
  return FindAction<AAction>(actions, [&](AAction& action) { return action.CanDoAction(character, islot); });
}

void ItemData::Load(const std::string& folder) {
  item_data.clear();
  item_dict.clear();
  for (const Ref<ItemData> item : Content::LoadAll<ItemData>(folder)) Add(item);
}

void ItemData::Add(Ref<ItemData> item) {
  item_data.push_back(item);
  // `try_emplace` leaves an existing entry alone, so a second row with the same id is logged and
  // is missing from the dictionary, yet it stays in the list and `GetAll` returns both. The key is
  // copied here, so the id must be final before the item is added.
  const bool is_new = item_dict.try_emplace(item->id, item).second;
  if (!is_new) Log::Error("有两个项目具有此ID: {}{}", item->GetName(), item->id);
}

Ref<ItemData> ItemData::Get(const std::string& item_id) {
  const auto found = item_dict.find(item_id);
  return found == item_dict.end() ? nullptr : found->second;
}

std::vector<Ref<ItemData>> ItemData::GetItemByGroup(const std::vector<Ref<GroupData>>& groupDatas) {
  std::vector<Ref<ItemData>> matches;
  // Without this exit an empty request would match the whole table, since `all_of` is true for an
  // empty range.
  if (groupDatas.empty()) return matches;

  for (const Ref<ItemData> item : item_data) {
    const bool has_all = std::ranges::all_of(groupDatas, [&](Ref<GroupData> group) { return item->HasGroup(group); });
    Log::Info("{}: {}", item->id, has_all);
    if (has_all) matches.push_back(item);
  }
  return matches;
}

int ItemData::f_价值从小到大排序(Ref<ItemData> a, Ref<ItemData> b) { return a->m_价值 > b->m_价值 ? 1 : -1; }

int ItemData::f_价值从大到小排序(Ref<ItemData> a, Ref<ItemData> b) { return -f_价值从小到大排序(a, b); }

}  // namespace Thornvale
