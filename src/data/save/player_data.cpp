/*
 * Holds the state of one save: clock, money, world objects, and the characters and inventories of
 * its players. `FixData` ensures that the shop and field-event records exist and strips null
 * entries, which lets later code follow those pointers. `GetPlayerCharacter` and `GetInventory`
 * create what is missing, while the `Has` methods only look. Carried and worn items share one map
 * and are told apart by the prefix of their uid. Slot changes pass through `SwapInventoryItems`,
 * which applies the selling and bag rules, or `CombineInventoryItems`, which joins equal items.
 */
#include "data/save/player_data.h"

#include <utility>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_character_data.h"
#include "data/save/shop_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/bug.h"
#include "data/tools/custom_tools.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "frontend/messages/message.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kMinutesPerHour = 60;
constexpr float kLeastPlayTime = 0.0001f;  // Seconds.

// A null item, as from an empty slot, is no bag and passes. Storage other than a bag accepts bags.
bool IsBagIntoBag(Ref<ItemData> item, const InventoryData& target) {
  return item && item->IsBag() && target.type == InventoryType::Bag;
}

// `ItemData::OnLoaded` clears the flag for anything with bag slots, so bags are caught here as
// well. A null item is not unsellable.
bool IsUnsellable(Ref<ItemData> item) { return item && !item->m_允许售卖; }

}  // namespace

// The call to `FixData` gives a new save its shop and field-event records. `never_saved` is not
// among the fields that `Describe` lists.
PlayerData::PlayerData(std::string name)
    : filename(std::move(name)), version(Platform::Application().version), last_save(Time::Date()), never_saved(true) {
  FixData();
}

void PlayerData::Describe(Type<PlayerData>& type) {
  type.Field("filename", &PlayerData::filename);
  type.Field("version", &PlayerData::version);
  type.Field("last_save", &PlayerData::last_save);
  type.Field("m_金币", &PlayerData::m_金币);
  type.Field("m_金玉米", &PlayerData::m_金玉米);
  type.Field("world_seed", &PlayerData::world_seed);
  type.Field("current_scene", &PlayerData::current_scene);
  type.Field("current_entry_index", &PlayerData::current_entry_index);
  type.Field("day", &PlayerData::day);
  type.Field("day_time", &PlayerData::day_time);
  type.Field("play_time", &PlayerData::play_time);
  type.Field("master_volume", &PlayerData::master_volume);
  type.Field("music_volume", &PlayerData::music_volume);
  type.Field("sfx_volume", &PlayerData::sfx_volume);
  type.Field("m_角色免伤", &PlayerData::m_角色免伤);
  type.Field("m_广告播放记录", &PlayerData::m_广告播放记录);
  type.Field("player_characters", &PlayerData::player_characters);
  type.Field("shop", &PlayerData::shop);
  type.Field("fieldEventData", &PlayerData::fieldEventData);
  type.Field("inventories", &PlayerData::inventories);
  type.Field("unique_ids", &PlayerData::unique_ids);
  type.Field("unique_floats", &PlayerData::unique_floats);
  type.Field("unique_strings", &PlayerData::unique_strings);
  type.Field("removed_objects", &PlayerData::removed_objects);
  type.Field("hidden_objects", &PlayerData::hidden_objects);
  type.Field("dropped_items", &PlayerData::dropped_items);
  type.Field("built_constructions", &PlayerData::built_constructions);
  type.Field("sowed_plants", &PlayerData::sowed_plants);
  type.Field("trained_characters", &PlayerData::trained_characters);
  type.Field("spawned_objects", &PlayerData::spawned_objects);
  type.Field("scene_objects", &PlayerData::scene_objects);
  type.Field("world_regrowth", &PlayerData::world_regrowth);
  type.Field("m_物品创建记录", &PlayerData::m_物品创建记录);
  type.Field("current_zoom", &PlayerData::current_zoom);
}

void PlayerData::FixData() {
  // Both records have to exist before their lists are cleaned below.
  if (!shop) shop = std::make_shared<ShopData>();
  if (!fieldEventData) fieldEventData = std::make_shared<FieldEventData>();
  std::erase(shop->m_物品列表, nullptr);
  std::erase(fieldEventData->eventDatas, nullptr);

  player_characters.EraseEmptyValues();
  inventories.EraseEmptyValues();
  dropped_items.EraseEmptyValues();
  built_constructions.EraseEmptyValues();
  sowed_plants.EraseEmptyValues();
  trained_characters.EraseEmptyValues();
  spawned_objects.EraseEmptyValues();
  scene_objects.EraseEmptyValues();
  world_regrowth.EraseEmptyValues();

  // These loops dereference each entry, so they must follow the erasing of empty values above.
  for (const auto& [player_id, character] : player_characters) character->FixData();
  for (const auto& [uid, inventory] : inventories) inventory->FixData();
}

// A version that does not parse is logged and then counts as 0 in the compatibility check.
float PlayerData::m_版本号() const {
  const std::optional<float> number = ParseFloat(version);
  if (!number) BUG::Log("版本号错误 " + version);
  return number.value_or(0);
}

// A save whose version equals the limit is incompatible too.
bool PlayerData::f_版本不兼容() const { return m_版本号() <= AssetManager::Instance()->m_不兼容版本; }

// Play time is a float, so it is compared with a small threshold instead of with exactly 0.
bool PlayerData::IsNewGame() const { return play_time < kLeastPlayTime; }

// One running number in game hours, which lets moments on different days be compared or
// subtracted. `day` is multiplied as it stands, with nothing taken off for the first day.
float PlayerData::GetTotalTime() const { return static_cast<float>(day) * kHoursPerDay + day_time; }

int PlayerData::getHours() const { return FloorToInt(day_time); }

// The result is the minutes past the hour, 0 to 59: a `day_time` of 13.75 is 825 minutes, which
// leaves 45.
int PlayerData::getSec() const { return FloorToInt(std::fmod(day_time * kMinutesPerHour, kMinutesPerHour)); }

// Only the minutes are padded, so a `day_time` of 8.125 reads "8:07".
std::string PlayerData::f_显示当天时间() const { return fmt::format("{}:{:02}", getHours(), getSec()); }

float PlayerData::f_当前免伤值() const { return Clamp(m_角色免伤, 0, kMaxDamageReduction); }

// Works from the stored fraction, without the limit that `f_当前免伤值` applies, and cuts off decimals:
// 0.125 reads "12%".
std::string PlayerData::m_角色免伤描述() const { return fmt::format("{}%", TruncateToInt(m_角色免伤 * 100)); }

// Counts are kept under an identifier of the day, so a new day starts its own count without any
// reset. Reading through `[]` adds an entry for the day, which is why this method is not const.
int PlayerData::f_当日广告播放量() { return m_广告播放记录[CustomTools::当日日期识别符()]; }

void PlayerData::f_当日广告播放量增加(int count) { m_广告播放记录[CustomTools::当日日期识别符()] += count; }

int PlayerData::f_物品创建记录(const std::string& item_id) const { return m_物品创建记录.Get(item_id); }

std::shared_ptr<PlayerCharacterData> PlayerData::GetPlayerCharacter(int player_id) {
  // The reference points into the map, so a newly made character is stored by the assignment and
  // later calls return the same one.
  auto& character = player_characters[player_id];
  if (!character) character = std::make_shared<PlayerCharacterData>(player_id);
  return character;
}

// `type` matters only when the inventory is created; an existing one under the same uid comes back
// with the type it already has. An empty uid yields null, which callers have to expect.
std::shared_ptr<InventoryData> PlayerData::GetInventory(InventoryType type, const std::string& uid) {
  if (uid.empty()) return nullptr;
  auto& inventory = inventories[uid];
  if (!inventory) inventory = std::make_shared<InventoryData>(type, uid);
  return inventory;
}

std::shared_ptr<InventoryData> PlayerData::GetInventory(InventoryType type, int player_id) {
  return GetInventory(type, GetPlayerUID(player_id));
}

std::shared_ptr<InventoryData> PlayerData::GetEquipInventory(InventoryType type, int player_id) {
  return GetInventory(type, GetPlayerEquipUID(player_id));
}

// Uses `contains`, so asking does not create the inventory as `GetInventory` would.
bool PlayerData::HasInventory(const std::string& uid) const { return !uid.empty() && inventories.contains(uid); }

bool PlayerData::HasInventory(int player_id) const { return HasInventory(GetPlayerUID(player_id)); }

bool PlayerData::HasEquipInventory(int player_id) const { return HasInventory(GetPlayerEquipUID(player_id)); }

// Player 1 carries items under "player_1" and wears them under "player_equip_1". These strings are
// keys in the saved `inventories`, so with another prefix the inventories in existing saves would
// no longer be found.
std::string PlayerData::GetPlayerUID(int player_id) { return "player_" + std::to_string(player_id); }

std::string PlayerData::GetPlayerEquipUID(int player_id) { return "player_equip_" + std::to_string(player_id); }

// The selling rule applies only while `TheUI::m_出售` is set, and it tells the player why; the bag
// rule applies at all times and refuses silently. It is tested in both directions because a swap
// also sends the second slot's item back to the first inventory.
void PlayerData::SwapInventoryItems(InventoryData& first, int first_slot, InventoryData& second, int second_slot) {
  if (TheUI::m_出售 && RefuseUnsellable(first, first_slot, second, second_slot)) return;
  if (IsBagIntoBag(first.GetItem(first_slot), second) || IsBagIntoBag(second.GetItem(second_slot), first)) return;
  first.SwapWith(first_slot, second, second_slot);
}

bool PlayerData::RefuseUnsellable(const InventoryData& first, int first_slot, const InventoryData& second,
                                  int second_slot) {
  const Ref<ItemData> refused = FindUnsellable(first, first_slot, second, second_slot);
  if (refused) Message::LogOfSystem(fmt::format("<color=red>{0}不能出售！</color>", refused->titlePro()));
  return refused != nullptr;
}

// The moved item is checked whatever its destination. The displaced one matters only when the
// first inventory is the sell box, because the swap would put it there: dragging goods out of the
// box onto a bag is refused, and the bag is the item named.
Ref<ItemData> PlayerData::FindUnsellable(const InventoryData& first, int first_slot, const InventoryData& second,
                                         int second_slot) {
  const Ref<ItemData> moved = first.GetItem(first_slot);
  const Ref<ItemData> displaced = second.GetItem(second_slot);
  if (IsUnsellable(moved)) return moved;
  return first.type == InventoryType::Shop && IsUnsellable(displaced) ? displaced : nullptr;
}

void PlayerData::CombineInventoryItems(InventoryData& first, int first_slot, InventoryData& second, int second_slot) {
  const auto moved = first.GetInventoryItem(first_slot);
  const auto target = second.GetInventoryItem(second_slot);
  // Nothing happens unless both slots are filled and hold the same item id, so different items are
  // never merged.
  if (!moved || !target || moved->item_id != target->item_id) return;
  first.RemoveItemAt(first_slot, moved->quantity);
  second.AddItemAt(moved->item_id, second_slot, moved->quantity, moved->durability, moved->uid, moved->m_弹药);
}

}  // namespace Thornvale
