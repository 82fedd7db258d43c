/*
 * Carries the result of a fight back into the survival inventories. All slots that the player's
 * things came from are emptied first, and then whatever is still held is returned, so that what
 * was used up or given up stays gone. Items match their old slots by the identity of their entry.
 * Those without a slot to return to are gathered in two lists and placed after the rest, falling
 * back on the backpack and the rewards box. Health and the first aid kit are settled at the end.
 */
#include "scenes/combat/write_back.h"

#include <algorithm>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/bug.h"
#include "engine/prelude.h"
#include "fps/core/entity/humanoid.h"
#include "fps/core/interaction/equipment_pickup.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item_container.h"
#include "survival/player/player_sur.h"

using namespace engine;

using namespace Brackfell::Items;
using Thornvale::InventoryData;

namespace {

constexpr char kHealingItem[] = "强生激素";
constexpr int kRewardsBoxSize = 10;
constexpr float kLeastHealth = 1;
constexpr float kMostHealth = 99999;

/// An item that was made in the fight, not picked up, has no entry yet.
PlayerSur::Entry EntryOf(Item& item) {
  // The entry may still be empty after this, so callers test it before use.
  item.EnsureSurvivalEntry();
  return item.sur_Item;
}

/// The entry, with the ammunition and wear that the fight has left the item.
PlayerSur::Entry Recorded(Item& item) {
  // An item that has no ammunition or no wear keeps the value its entry already had.
  const PlayerSur::Entry entry = EntryOf(item);
  if (!entry) return nullptr;
  if (!item.m_无弹药()) entry->m_弹药 = item.f_当前子弹数();
  if (!item.m_无耐久()) entry->durability = item.f_当前耐久()->Float();
  return entry;
}

PlayerSur::Inventory RewardsBox() {
  auto box = InventoryData::Get(Thornvale::InventoryType::Rewards, PlayerSur::kRewardsUid);
  // The box is cut down to ten slots if it is larger; a smaller one keeps its size.
  box->size = std::min(box->size, kRewardsBoxSize);
  return box;
}

// A missing inventory answers false just as a full one does, so callers can try one place after
// another.
bool PutInFreeSlot(const PlayerSur::Inventory& inventory, const PlayerSur::Entry& entry) {
  if (!inventory || !inventory->HasEmptySlot()) return false;
  inventory->SetInventoryItem(inventory->GetFirstEmptySlot(), entry);
  return true;
}

// Adds one piece at a time, so whatever fits is kept even when the whole does not. With three
// pieces and room for two, two go in and the answer is false.
bool PutInRewardsBox(const std::string& item_id, int count) {
  const auto box = RewardsBox();
  while (count > 0 && box->AddItem(item_id, 1) != InventoryData::kNoSlot) --count;
  return count == 0;
}

void ReportLoss() { BUG::Log("战斗结算=> 添加物品; 错误"); }

}  // namespace

// `fill` is held by reference and must outlive this object.
WriteBack::WriteBack(const InventoryManager& fill)
    : fill(fill),
      inventory(fill.humanoid->Inventory()),
      bar(InventoryData::Get(Thornvale::InventoryType::Inventory, 0)) {}

void WriteBack::Run() {
  Thornvale::PlayerCharacterData::Get(0)->position = AssetManager::Instance()->m_系统设置.m_堡垒起始点;
  // Must come before anything is returned, or it would empty the slots that have just been filled
  // again.
  for (const auto& carried : fill.CarriedEntries()) carried.inventory->SetInventoryItem(carried.slot, nullptr);
  ReturnHolster();
  // Comes after the holster, because `IsPlaced` looks through what that step has put in the bar or
  // set aside.
  if (fill.humanoid->Health.Get() <= 0) ReturnDroppedOnDeath();
  ReturnBagPouch();
  StowHomeless();
  ReturnKit();

  const float health = fill.humanoid->Health.Get();
  // Health is kept between 1 and 99999, so a player who fell at 0 returns with 1.
  PlayerSur::f_设置角色属性值(Thornvale::AttributeType::生命,
                              health >= kLeastHealth ? std::min(health, kMostHealth) : kLeastHealth);
}

const InventoryManager::Carried* WriteBack::OriginOf(const Entry& entry) const {
  // Shared pointers compare by address, so two weapons of the same kind are told apart. The result
  // points into the fill's own list.
  const auto found = std::ranges::find(fill.CarriedEntries(), entry, &InventoryManager::Carried::entry);
  return found == fill.CarriedEntries().end() ? nullptr : &*found;
}

void WriteBack::ReturnHolster() {
  const auto holster = inventory->GetContainerWithFlags(ItemContainerFlags::Holster);
  for (int index = 0; index < holster->Count(); ++index) {
    const auto item = holster->Slot(index)->Item();
    const Entry entry = item ? Recorded(*item) : nullptr;
    if (!entry) continue;
    const auto* origin = OriginOf(entry);
    // Only a weapon still in the holster slot that it was given goes straight home. One moved from
    // holster slot 0 to 1, or picked up in the fight, waits under its present index.
    if (origin && origin->holster_slot == index) {
      bar->SetInventoryItem(origin->slot, entry);
    } else {
      moved_weapons.emplace_back(index, entry);
    }
  }
}

void WriteBack::ReturnDroppedOnDeath() {
  for (const Ref<Brackfell::EquipmentPickup> pickup : Scene::FindAll<Brackfell::EquipmentPickup>()) {
    const auto item = pickup->ItemInstance();
    // Reads the entry without creating one: an item that has none cannot have been carried in.
    const auto* origin = item && item->sur_Item ? OriginOf(item->sur_Item) : nullptr;
    // Only weapons that began in the holster qualify. The key is the slot the weapon came from,
    // which is where `StowHomeless` tries first.
    if (origin && origin->holster_slot >= 0 && !IsPlaced(origin->entry))
      moved_weapons.emplace_back(origin->slot, Recorded(*item));
  }
}

bool WriteBack::IsPlaced(const Entry& entry) const {
  const auto values = bar->items.Values();
  return std::ranges::find(values, entry) != values.end() ||
         std::ranges::find(moved_weapons, entry, &std::pair<int, Entry>::second) != moved_weapons.end();
}

void WriteBack::ReturnBagPouch() {
  for (const auto slot : inventory->BagContainer()->Slots()) {
    const Entry entry = slot->HasItem() ? EntryOf(*slot->Item()) : nullptr;
    if (!entry) continue;
    int count = slot->Item()->CurrentStackSize();
    if (const auto* origin = OriginOf(entry)) {
      // The old slot takes up to the item's maximum, or its former quantity if that was higher.
      // With 30 before, a maximum of 60 and 80 in the pouch, 60 go back and 20 become loose.
      // Ammunition without an origin is loose altogether.
      entry->quantity = std::min(count, std::max(entry->quantity, entry->GetItem()->inventory_max));
      origin->inventory->SetInventoryItem(origin->slot, entry);
      count -= entry->quantity;
    }
    if (count > 0) loose_ammunition.emplace_back(entry->item_id, count);
  }
}

void WriteBack::StowHomeless() const {
  // Two passes: each weapon first tries the slot under its key, and only then do the displaced
  // ones look for room. In a single pass, a displaced weapon could take a free slot that a later
  // one has a claim to.
  std::vector<Entry> displaced;
  for (const auto& [key, entry] : moved_weapons) {
    if (bar->HasItemIn(key)) {
      displaced.push_back(entry);
    } else {
      bar->SetInventoryItem(key, entry);
    }
  }
  for (const Entry& entry : displaced) {
    // The places are tried in order, the bar, the worn backpack and the rewards box, and the first
    // with room ends the search. A loss is logged only if all three refuse.
    if (!PutInFreeSlot(bar, entry) && !PutInFreeSlot(PlayerSur::f_已装备背包空间数据(), entry) &&
        !PutInFreeSlot(RewardsBox(), entry))
      ReportLoss();
  }
  for (const auto& [item_id, count] : loose_ammunition) {
    // Whatever the player's inventories do not take comes back as a count and goes on to the
    // rewards box.
    const int left = PlayerSur::f_添加物品(item_id, count);
    if (left > 0 && !PutInRewardsBox(item_id, left)) ReportLoss();
  }
}

void WriteBack::ReturnKit() const {
  const int doses = inventory->GetContainerWithName(Brackfell::Inventory::kHealsPouch)->GetItemCount(kHealingItem);
  const auto kit = PlayerSur::f_装备数据(Thornvale::EquipSlot::急救包);
  // Doses without an equipped kit have nowhere to be recorded, so this is only logged.
  if (doses > 0 && !kit) {
    BUG::Log("急救包数据异常！");
  } else if (doses > 0) {
    // The kit's durability is its number of doses: three left make it 3.
    kit->durability = static_cast<float>(doses);
  } else if (kit && fill.CarriesKit()) {
    // A kit is removed as used up only if it was carried into the fight; any other stays equipped.
    PlayerSur::f_装备栏数据()->SetInventoryItem(static_cast<int>(Thornvale::EquipSlot::急救包), nullptr);
  }
}
