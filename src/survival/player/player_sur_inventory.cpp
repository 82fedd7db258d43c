// PlayerSur: the player's inventories in the save, and moving items between them in bulk.

#include <algorithm>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "frontend/messages/message.h"
#include "survival/player/player_sur.h"
#include "world/objects/item.h"
#include "world/objects/world_helpers.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr float kNearestLoot = 0.5F;  ///< Metres.
constexpr float kFarthestLoot = 1;

PlayerSur::Inventory Stored(const std::string& uid) { return PlayerData::Get()->inventories.Get(uid); }

/// Answers how many are left over.
int AddUnits(const PlayerSur::Inventory& inventory, const std::string& item_id, int count) {
  if (!inventory || count <= 0) return count;
  const int before = inventory->CountItem(item_id);
  inventory->AddItem(item_id, count);
  return count - (inventory->CountItem(item_id) - before);
}

bool AnyItem(const ItemData& /*item*/) { return true; }

/// Refuses a bag, and tells the player so.
bool MayGoInBackpack(const ItemData& item) {
  if (item.bag_size < 1) return true;
  Message::LogOfSystem(item.titlePro() + "不能放入背包！");
  return false;
}

/// Moves each stack that fits whole. Only an item that does not stack keeps its wear, uid and ammunition.
void MoveStacks(const PlayerSur::Inventory& source, const PlayerSur::Inventory& target,
                bool (*allowed)(const ItemData&) = AnyItem) {
  if (!source || !target || source == target) return;
  for (const int slot : source->items.Keys()) {
    const PlayerSur::Entry entry = source->GetInventoryItem(slot);
    const Ref<ItemData> item = entry->GetItem();
    if (!item || !target->CanTakeItem(entry->item_id, entry->quantity) || !allowed(*item)) continue;
    if (item->inventory_max == 1) {
      target->AddItem(entry->item_id, entry->quantity, entry->durability, entry->uid, entry->m_弹药);
    } else {
      target->AddItem(entry->item_id, entry->quantity);
    }
    source->SetInventoryItem(slot, nullptr);
  }
}

}  // namespace

PlayerSur::Inventory PlayerSur::f_物品栏数据() { return Stored(PlayerData::GetPlayerUID(0)); }

PlayerSur::Inventory PlayerSur::f_装备栏数据() { return Stored(PlayerData::GetPlayerEquipUID(0)); }

PlayerSur::Inventory PlayerSur::f_奖励栏数据() { return Stored(kRewardsUid); }

PlayerSur::Entry PlayerSur::f_装备数据(EquipSlot slot) {
  const Inventory equipment = f_装备栏数据();
  return equipment ? equipment->GetEquippedItem(slot) : nullptr;
}

PlayerSur::Entry PlayerSur::f_已装备背包() { return f_装备数据(EquipSlot::背包); }

PlayerSur::Inventory PlayerSur::f_已装备背包空间数据() {
  const Entry backpack = f_已装备背包();
  return backpack ? Stored(backpack->uid) : nullptr;
}

int PlayerSur::f_添加物品(const std::string& item_id, int count) {
  const int left = AddUnits(f_已装备背包空间数据(), item_id, count);
  return std::max(AddUnits(f_物品栏数据(), item_id, left), 0);
}

void PlayerSur::f_一键取出(Inventory invTarget) {
  MoveStacks(invTarget, f_已装备背包空间数据(), MayGoInBackpack);
  MoveStacks(invTarget, f_物品栏数据());
}

void PlayerSur::f_一键转移(Inventory invTarget) {
  // Offered only while a storage window is open. That window outlives a tap elsewhere, which forgets the tapped
  // facility, so the facility is not asked.
  MoveStacks(f_已装备背包空间数据(), invTarget);
}

void PlayerSur::DestroyBag(const std::string& uid) { StartRoutine(SpillBag(uid)); }

Routine PlayerSur::SpillBag(std::string uid) {
  co_await NextFrame();
  const Inventory contents = Stored(uid);
  if (!contents) co_return;
  for (const Entry& entry : contents->items.Values()) {
    const Ref<ItemData> item = entry->GetItem();
    if (item && entry->quantity > 0) {
      Item::Create(item, GetLootRandomPos(), entry->quantity, entry->durability, entry->uid);
    }
  }
  PlayerData::Get()->inventories.erase(uid);
}

Vec3 PlayerSur::GetLootRandomPos() const { return RandomPointAround(Position(), kNearestLoot, kFarthestLoot); }
