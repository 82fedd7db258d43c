#pragma once

#include <memory>
#include <string>

#include "data/items/item_enums.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/describable.h"

namespace Thornvale {

class GroupData;
class ItemData;

/// One stack in an inventory. Adding to a stack or taking from it replaces this record, so whoever still holds the
/// old one sees the old quantity.
struct InventoryItemData {
  std::string item_id;
  int quantity = 0;
  float durability = 0;  ///< What is left: uses, or game hours.
  int m_弹药 = 0;        ///< Ammunition loaded.
  std::string uid;       ///< A backpack's contents are the inventory with this uid.

  InventoryItemData() = default;
  InventoryItemData(std::string item_id, int quantity, float durability, std::string uid, int amm);

  static void Describe(engine::Type<InventoryItemData>& type);

  engine::Ref<ItemData> GetItem() const;
  /// The prices of the whole stack; 0 for an unknown item.
  int sellCost() const;
  int buyCost() const;
};

/// Numbered slots that each hold one stack: what a player carries or wears, a chest, a backpack, the sell box.
/// "First" means first in the stored order of `items`, which is not the order of the slots.
class InventoryData {
 public:
  static constexpr int kNoSlot = -1;

  engine::OrderedMap<int, std::shared_ptr<InventoryItemData>> items;  ///< By slot, or by `EquipSlot` number.
  InventoryType type = InventoryType::None;
  std::string uid;  ///< Its key in the save.
  int size = 99;

  InventoryData() = default;
  InventoryData(InventoryType type, std::string uid);

  static void Describe(engine::Type<InventoryData>& type);

  /// The save's inventory under that key, created if it is new; nothing for an empty uid.
  static std::shared_ptr<InventoryData> Get(InventoryType type, const std::string& uid);
  static std::shared_ptr<InventoryData> Get(InventoryType type, int player_id);
  static std::shared_ptr<InventoryData> GetEquip(InventoryType type, int player_id);
  static bool Exists(const std::string& uid);

  /// Drops the slots that a loaded file lists without a stack.
  void FixData();

  /// The first stack of the item that holds at most `slot_max`, else the lowest empty slot, else `kNoSlot`.
  int GetFirstItemSlot(const std::string& item_id, int slot_max) const;
  bool CanTakeItem(const std::string& item_id, int quantity) const;
  /// Puts the whole quantity into one slot and returns that, or `kNoSlot` if none has room.
  int AddItem(const std::string& item_id, int quantity, float durability, const std::string& uid, int amm);
  /// The same with new units: full durability, a random uid and the item's own ammunition.
  int AddItem(const std::string& item_id, int quantity);
  /// Merges with a stack of the same item, whatever its limit, and is refused by a stack of another.
  void AddItemAt(const std::string& item_id, int slot, int quantity, float durability, const std::string& uid, int amm);

  void RemoveItemAt(int slot, int quantity);
  /// Takes from the first stacks, as far as they reach.
  void RemoveItem(std::string item_id, int quantity);
  void RemoveAll();
  /// Replaces what the slot holds; null empties it.
  void SetInventoryItem(int slot, std::shared_ptr<InventoryItemData> entry);
  void SwapItemSlots(int first_slot, int second_slot);
  /// Exchanges two slots with no questions asked; see `PlayerData::SwapInventoryItems` for the player's rules.
  void SwapWith(int slot, InventoryData& other, int other_slot);
  void AddItemDurability(int slot, float value);

  std::shared_ptr<InventoryItemData> GetInventoryItem(int slot) const;
  engine::Ref<ItemData> GetItem(int slot) const;
  bool HasItemIn(int slot) const;
  bool IsItemIn(const std::string& item_id, int slot) const;
  int CountItem(const std::string& item_id) const;
  bool HasItem(const std::string& item_id, int quantity = 1) const;
  int CountItemInGroup(engine::Ref<GroupData> group) const;
  bool HasItemInGroup(engine::Ref<GroupData> group, int quantity = 1) const;
  std::shared_ptr<InventoryItemData> GetFirstItemInGroup(engine::Ref<GroupData> group) const;
  /// Units of all items together.
  int GetItemCount() const;
  int GetFirstEmptySlot() const;
  bool HasEmptySlot() const;
  /// `size` less the number of entries.
  int countSpance() const;

  void EquipItem(EquipSlot equip_slot, const std::string& item_id, float durability, const std::string& uid, int amm);
  void UnequipItem(EquipSlot equip_slot);
  std::shared_ptr<InventoryItemData> GetEquippedItem(EquipSlot equip_slot) const;
  engine::Ref<ItemData> GetEquippedItemData(EquipSlot equip_slot) const;
  bool HasEquippedItem(EquipSlot equip_slot) const;
  std::shared_ptr<InventoryItemData> GetEquippedWeapon() const;
  engine::Ref<ItemData> GetEquippedWeaponData() const;
  EquipSlot GetEquippedWeaponSlot() const;

  /// Ages what spoils or wears with time, and removes what has run out.
  void UpdateAllDurability(float game_hours);

 private:
  int FindWeaponSlot() const;
  void Expire(int slot);
};

/// One slot of one inventory, such as the stack that a build will use up.
struct InventorySlot {
  std::shared_ptr<InventoryData> inventory;
  int slot = 0;

  std::shared_ptr<InventoryItemData> GetInventoryItem() const;
  engine::Ref<ItemData> GetItem() const;
};

}  // namespace Thornvale
