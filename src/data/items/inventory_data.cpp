/*
 * Implements the stacks and slots behind bags, chests and worn equipment. Lookups scan the stored
 * entries in their order, and AddItem builds on them to choose a slot before AddItemAt merges or
 * creates the stack. Additions and removals write a new record into the slot, while durability
 * changes edit the record in place. Equipment uses the same map, keyed by the number of the equip
 * slot. As time passes, UpdateAllDurability ages the entries and hands those that have run out to
 * Expire, which removes them, announces the loss and may leave a container behind.
 */
#include "data/items/inventory_data.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/items/expiry.h"
#include "data/items/group_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "survival/player/player_sur.h"

using namespace engine;

namespace Thornvale {

namespace {

// Applies to ids that have no item row, so that their stacks can still be moved and merged.
constexpr int kUnknownItemStackLimit = 999;
constexpr int kNewStackUidLength = 8;

int StackLimit(const std::string& item_id) {
  const Ref<ItemData> item = ItemData::Get(item_id);
  return item ? item->inventory_max : kUnknownItemStackLimit;
}

/// Only a survival scene has a player to dress.
void RefreshPlayerSkin() {
  if (const Ref<PlayerSur> player = PlayerSur::Instance()) player->f_玩家皮肤刷新();
}

void SpillBackpack(const std::string& uid) {
  Log::Info("====");
  if (const Ref<PlayerSur> player = PlayerSur::Instance()) player->DestroyBag(uid);
}

// An entry whose item is unknown belongs to no group, so group counts pass over it.
bool IsInGroup(const InventoryItemData& entry, Ref<GroupData> group) {
  const Ref<ItemData> item = entry.GetItem();
  return item && item->HasGroup(group);
}

/// The units of all stacks that `counts`.
template <class Test>
int CountUnits(const InventoryData& inventory, Test counts) {
  // Entries are dereferenced untested, so no slot may hold null. FixData clears such slots after
  // loading, and SwapWith erases those it creates.
  int units = 0;
  for (const auto& [slot, entry] : inventory.items) {
    if (counts(*entry)) units += entry->quantity;
  }
  return units;
}

/// The slot of the first stack that `fits`, or `kNoSlot`.
template <class Test>
int FindSlot(const InventoryData& inventory, Test fits) {
  for (const auto& [slot, entry] : inventory.items) {
    if (fits(*entry)) return slot;
  }
  return InventoryData::kNoSlot;
}

int SlotOf(EquipSlot equip_slot) { return static_cast<int>(equip_slot); }

}  // namespace

InventoryItemData::InventoryItemData(std::string item_id, int quantity, float durability, std::string uid, int amm)
    : item_id(std::move(item_id)), quantity(quantity), durability(durability), m_弹药(amm), uid(std::move(uid)) {}

void InventoryItemData::Describe(Type<InventoryItemData>& type) {
  type.Field("item_id", &InventoryItemData::item_id);
  type.Field("quantity", &InventoryItemData::quantity);
  type.Field("durability", &InventoryItemData::durability);
  type.Field("m_弹药", &InventoryItemData::m_弹药);
  type.Field("uid", &InventoryItemData::uid);
}

Ref<ItemData> InventoryItemData::GetItem() const { return ItemData::Get(item_id); }

// Three units that sell for 4 each give 12.
int InventoryItemData::sellCost() const {
  const Ref<ItemData> item = GetItem();
  return item ? quantity * item->sell_cost() : 0;
}

int InventoryItemData::buyCost() const {
  const Ref<ItemData> item = GetItem();
  return item ? quantity * item->buy_cost() : 0;
}

InventoryData::InventoryData(InventoryType type, std::string uid) : type(type), uid(std::move(uid)) {}

void InventoryData::Describe(Type<InventoryData>& type) {
  type.Field("items", &InventoryData::items);
  type.Field("type", &InventoryData::type);
  type.Field("uid", &InventoryData::uid);
  type.Field("size", &InventoryData::size);
}

std::shared_ptr<InventoryData> InventoryData::Get(InventoryType type, const std::string& uid) {
  return PlayerData::Get()->GetInventory(type, uid);
}

std::shared_ptr<InventoryData> InventoryData::Get(InventoryType type, int player_id) {
  return PlayerData::Get()->GetInventory(type, player_id);
}

std::shared_ptr<InventoryData> InventoryData::GetEquip(InventoryType type, int player_id) {
  return PlayerData::Get()->GetEquipInventory(type, player_id);
}

bool InventoryData::Exists(const std::string& uid) { return PlayerData::Get()->HasInventory(uid); }

void InventoryData::FixData() { items.EraseEmptyValues(); }

// The limit is on what a stack already holds, not on what is to be added. To add 5 units to stacks
// limited to 20, callers pass 15: a stack of 15 still qualifies, one of 16 does not. The empty
// slot is looked for only when no stack fits.
int InventoryData::GetFirstItemSlot(const std::string& item_id, int slot_max) const {
  const int slot =
      FindSlot(*this, [&](const auto& entry) { return entry.item_id == item_id && entry.quantity <= slot_max; });
  return slot != kNoSlot ? slot : GetFirstEmptySlot();
}

bool InventoryData::CanTakeItem(const std::string& item_id, int quantity) const {
  return GetFirstItemSlot(item_id, StackLimit(item_id) - quantity) != kNoSlot;
}

int InventoryData::AddItem(const std::string& item_id, int quantity, float durability, const std::string& uid,
                           int amm) {
  if (item_id.empty() || quantity <= 0) return kNoSlot;
  const int slot = GetFirstItemSlot(item_id, StackLimit(item_id) - quantity);
  // With no room the slot is kNoSlot, which AddItemAt ignores as negative, so a returned kNoSlot
  // means that nothing was added.
  AddItemAt(item_id, slot, quantity, durability, uid, amm);
  return slot;
}

int InventoryData::AddItem(const std::string& item_id, int quantity) {
  const Ref<ItemData> item = ItemData::Get(item_id);
  // The item's row supplies the starting durability and ammunition, so the id has to be a known
  // one.
  return AddItem(item_id, quantity, item->durability, CustomTools::随机字符串(kNewStackUidLength), item->m_弹药);
}

void InventoryData::AddItemAt(const std::string& item_id, int slot, int quantity, float durability,
                              const std::string& uid, int amm) {
  if (item_id.empty() || slot < 0 || quantity <= 0) return;
  if (HasItemIn(slot)) {
    const auto present = GetInventoryItem(slot);
    if (present->item_id != item_id) return;
    // Durability becomes the average weighted by units: 3 units at 10 joined by 1 at 2 give 32 / 4
    // = 8. The total has to be taken before quantity grows to the merged count, which is then the
    // divisor.
    const float total_durability = present->durability * present->quantity + durability * quantity;
    quantity += present->quantity;
    durability = total_durability / quantity;
  }
  // Even on a merge the uid and ammunition are those of the units being added, and the present
  // stack's own are dropped. Items that carry such state therefore need a stack limit of 1.
  items[slot] = std::make_shared<InventoryItemData>(item_id, quantity, durability, uid, amm);
}

void InventoryData::RemoveItemAt(int slot, int quantity) {
  if (slot < 0 || quantity < 0 || !HasItemIn(slot)) return;
  // Works on a copy, so a holder of the old record does not see its quantity change. Taking more
  // than the slot holds simply empties it.
  const auto rest = std::make_shared<InventoryItemData>(*GetInventoryItem(slot));
  rest->quantity -= quantity;
  SetInventoryItem(slot, rest->quantity > 0 ? rest : nullptr);
}

// The id is taken by value, so it stays valid even if a caller passes the one inside a stack that
// is erased on the way.
void InventoryData::RemoveItem(std::string item_id, int quantity) {
  if (item_id.empty()) return;
  // Goes by keys because RemoveItemAt may erase the current entry. Removing 7 from stacks of 5 and
  // 4 takes 5, then 2, and leaves 2; if the stacks run out first, the remainder is dropped without
  // notice.
  for (const int slot : items.Keys()) {
    if (quantity <= 0) return;
    if (!IsItemIn(item_id, slot)) continue;
    const int taken = std::min(quantity, GetInventoryItem(slot)->quantity);
    RemoveItemAt(slot, taken);
    quantity -= taken;
  }
}

void InventoryData::RemoveAll() { items.clear(); }

void InventoryData::SetInventoryItem(int slot, std::shared_ptr<InventoryItemData> entry) {
  if (entry) {
    items[slot] = std::move(entry);
  } else {
    items.erase(slot);
  }
}

void InventoryData::SwapItemSlots(int first_slot, int second_slot) { SwapWith(first_slot, *this, second_slot); }

void InventoryData::SwapWith(int slot, InventoryData& other, int other_slot) {
  // Both slots are written before either is emptied, so a moved stack does not take over its old place in the order.
  std::swap(items[slot], other.items[other_slot]);
  // Indexing a slot that was not stored creates a null entry, so after the swap either side may
  // hold one. It has to go, because the scans dereference each entry and countSpance counts it as
  // occupied.
  if (!GetInventoryItem(slot)) items.erase(slot);
  if (!other.GetInventoryItem(other_slot)) other.items.erase(other_slot);
}

void InventoryData::AddItemDurability(int slot, float value) {
  // Changes the shared record itself, so its other holders see the new value. A stack brought to
  // zero stays in its slot until UpdateAllDurability next runs.
  if (const auto entry = GetInventoryItem(slot)) entry->durability += value;
}

std::shared_ptr<InventoryItemData> InventoryData::GetInventoryItem(int slot) const { return items.Get(slot); }

Ref<ItemData> InventoryData::GetItem(int slot) const {
  const auto entry = GetInventoryItem(slot);
  return entry ? entry->GetItem() : nullptr;
}

// An entry with a quantity of 0 counts as empty, so its slot can be filled again.
bool InventoryData::HasItemIn(int slot) const {
  const auto entry = GetInventoryItem(slot);
  return entry && entry->quantity > 0;
}

bool InventoryData::IsItemIn(const std::string& item_id, int slot) const {
  return HasItemIn(slot) && GetInventoryItem(slot)->item_id == item_id;
}

int InventoryData::CountItem(const std::string& item_id) const {
  return CountUnits(*this, [&](const auto& entry) { return entry.item_id == item_id; });
}

bool InventoryData::HasItem(const std::string& item_id, int quantity) const { return CountItem(item_id) >= quantity; }

int InventoryData::CountItemInGroup(Ref<GroupData> group) const {
  return CountUnits(*this, [&](const auto& entry) { return IsInGroup(entry, group); });
}

bool InventoryData::HasItemInGroup(Ref<GroupData> group, int quantity) const {
  return CountItemInGroup(group) >= quantity;
}

std::shared_ptr<InventoryItemData> InventoryData::GetFirstItemInGroup(Ref<GroupData> group) const {
  // Without a match the lookup is made with kNoSlot and comes back null.
  return GetInventoryItem(
      FindSlot(*this, [&](const auto& entry) { return entry.quantity > 0 && IsInGroup(entry, group); }));
}

int InventoryData::GetItemCount() const {
  return CountUnits(*this, [](const auto&) { return true; });
}

// Tries the slot numbers in ascending order, unlike the searches for stacks: with size 3 and
// stacks in 0 and 2 it gives 1.
int InventoryData::GetFirstEmptySlot() const {
  for (int slot = 0; slot < size; ++slot) {
    if (!HasItemIn(slot)) return slot;
  }
  return kNoSlot;
}

bool InventoryData::HasEmptySlot() const { return GetFirstEmptySlot() != kNoSlot; }

// Counts stored entries whatever their quantity, while GetFirstEmptySlot also treats a stack of 0
// as free.
int InventoryData::countSpance() const { return size - static_cast<int>(items.size()); }

void InventoryData::EquipItem(EquipSlot equip_slot, const std::string& item_id, float durability,
                              const std::string& uid, int amm) {
  RefreshPlayerSkin();
  // Exactly one unit is worn. Whatever the slot held is replaced and not handed back, so a caller
  // that wants to keep it must take it out first.
  SetInventoryItem(SlotOf(equip_slot), std::make_shared<InventoryItemData>(item_id, 1, durability, uid, amm));
}

void InventoryData::UnequipItem(EquipSlot equip_slot) {
  RefreshPlayerSkin();
  items.erase(SlotOf(equip_slot));
}

std::shared_ptr<InventoryItemData> InventoryData::GetEquippedItem(EquipSlot equip_slot) const {
  return GetInventoryItem(SlotOf(equip_slot));
}

Ref<ItemData> InventoryData::GetEquippedItemData(EquipSlot equip_slot) const { return GetItem(SlotOf(equip_slot)); }

bool InventoryData::HasEquippedItem(EquipSlot equip_slot) const { return items.contains(SlotOf(equip_slot)); }

std::shared_ptr<InventoryItemData> InventoryData::GetEquippedWeapon() const {
  return GetInventoryItem(FindWeaponSlot());
}

Ref<ItemData> InventoryData::GetEquippedWeaponData() const { return GetItem(FindWeaponSlot()); }

EquipSlot InventoryData::GetEquippedWeaponSlot() const {
  const int slot = FindWeaponSlot();
  // The cast is meaningful only for an equipment inventory, where slot numbers are EquipSlot
  // values.
  return slot == kNoSlot ? EquipSlot::None : static_cast<EquipSlot>(slot);
}

int InventoryData::FindWeaponSlot() const {
  return FindSlot(*this, [](const auto& entry) { return entry.GetItem() && entry.GetItem()->IsWeapon(); });
}

void InventoryData::UpdateAllDurability(float game_hours) {
  // Slots are collected first and expired after the loop, because Expire erases entries and may
  // add containers, which would disturb the map being walked.
  std::vector<int> run_out;
  for (const auto& [slot, entry] : items) {
    const Ref<ItemData> item = entry->GetItem();
    if (!item) continue;
    // Wear by time counts only while the item is worn, whereas spoilage goes on in whichever
    // inventory is updated. Food with 2.5 hours left is at -0.5 after 3 game hours and runs out.
    const bool wears_now = item->durability_type == DurabilityType::UsageTime && type == InventoryType::Equipment;
    if (wears_now || item->durability_type == DurabilityType::Spoilage) entry->durability -= game_hours;
    // This tests the value, not whether it was aged just now, so a stack used up through
    // AddItemDurability is collected here as well.
    if (item->HasDurability() && entry->durability <= 0) run_out.push_back(slot);
  }
  for (const int slot : run_out) Expire(slot);
}

void InventoryData::Expire(int slot) {
  // Holding the record keeps its uid and quantity readable after the erase. The slot must hold a
  // known item, which UpdateAllDurability has checked.
  const auto entry = GetInventoryItem(slot);
  const Ref<ItemData> item = entry->GetItem();
  // Has to come before the container is added: AddItemAt refuses a slot that still holds a
  // different item.
  items.erase(slot);
  if (item->type == ItemType::Equipment) {
    RefreshPlayerSkin();
    // The contents are stored under the backpack's uid, so they need handling of their own when
    // the backpack goes.
    if (item->equip_slot == EquipSlot::背包) SpillBackpack(entry->uid);
  }

  AnnounceExpiry(*item, entry->quantity);
  // One container is left for each unit, in the slot just freed: a spoiled stack of 3 leaves 3.
  if (const Ref<ItemData> container = item->container_data) {
    AddItemAt(container->id, slot, entry->quantity, container->durability, UniqueID::GenerateUniqueID(), item->m_弹药);
  }
}

// A slot that refers to no inventory reads as empty.
std::shared_ptr<InventoryItemData> InventorySlot::GetInventoryItem() const {
  return inventory ? inventory->GetInventoryItem(slot) : nullptr;
}

Ref<ItemData> InventorySlot::GetItem() const { return inventory ? inventory->GetItem(slot) : nullptr; }

}  // namespace Thornvale
