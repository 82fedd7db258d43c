#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/items/item_enums.h"
#include "data/tools/component_single_get.h"

namespace Thornvale {

class EquipAttach;
class EquipItem;
class GroupData;
class InventoryData;
class Item;
class ItemData;
class ItemSlot;
class PlayerCharacter;
struct InventoryItemData;

/// An item that a new player wears.
struct ItemsEquipStart {
  EquipSlot equipSlot = EquipSlot::None;
  engine::Ref<ItemData> itemData;  ///< Ignored unless it belongs in that slot.

  static void Describe(engine::Type<ItemsEquipStart>& type);
};

/// Decides what goes into and out of the player's three inventories (main, equipment and bag), which themselves live
/// in the save. Operations that name no inventory work on the main one. Every refusal is silent.
class PlayerCharacterInventory : public ComponentSingleGet<PlayerCharacterInventory> {
 public:
  using Inventory = std::shared_ptr<Thornvale::InventoryData>;
  using Entry = std::shared_ptr<InventoryItemData>;

  bool m_禁用丢弃 = false;  ///< Dropping is disabled.
  int inventory_size = 15;
  std::vector<engine::Ref<ItemData>> starting_items;  ///< A new player gets one unit of each.
  std::vector<ItemsEquipStart> starting_Equip;
  engine::Event<engine::Ref<Item>> onTakeItem;  ///< When the player bends down for it.
  engine::Event<engine::Ref<Item>> onDropItem;

  static void Describe(engine::Type<PlayerCharacterInventory>& type);

  /// Sizes that player's inventories in the save, and fills those of a new player. Works on the template too.
  void PrepareInventories(int player_id) const;

  engine::Ref<PlayerCharacter> GetCharacter() const { return character; }
  Inventory InventoryData() const;
  Inventory EquipData() const;
  /// The contents of the best equipped bag, or nothing.
  Inventory BagData() const;
  /// The largest one.
  Entry GetBestEquippedBag() const;
  std::vector<Entry> GetAllEquippedBags() const;

  // Over main, equipment and bag, in that order.

  int CountItem(engine::Ref<ItemData> item) const;
  bool HasItem(engine::Ref<ItemData> item, int quantity = 1) const;
  int CountItemInGroup(engine::Ref<GroupData> group) const;
  bool HasItemInGroup(engine::Ref<GroupData> group, int quantity = 1) const;
  Entry GetFirstItemInGroup(engine::Ref<GroupData> group) const;

  // Room in main, or else in the bag.

  bool HasEmptySlot() const;
  bool CanTakeItem(engine::Ref<ItemData> item, int quantity = 1) const;
  Inventory GetValidInventory(engine::Ref<ItemData> item, int quantity) const;

  // Bringing items in. With no inventory named, the bag receives what main cannot, unless that is a bag.

  /// Bends down and picks up a world item.
  void TakeItem(engine::Ref<Item> item);
  void TakeItem(Inventory inventory, engine::Ref<Item> item);
  /// At once, and with no message.
  void AutoTakeItem(engine::Ref<Item> item);
  void AutoTakeItem(Inventory inventory, engine::Ref<Item> item);
  /// New units, loaded with `amm`. What does not fit lands at the player's feet. Mind the order of the two numbers.
  void GainItem(engine::Ref<ItemData> item, int amm, int quantity);
  void GainItem(engine::Ref<ItemData> item, int quantity, engine::Vec3 source_pos, int amm);
  void GainItem(Inventory inventory, engine::Ref<ItemData> item, int amm, int quantity);
  void GainItem(Inventory inventory, engine::Ref<ItemData> item, int quantity, int amm, engine::Vec3 source_pos);

  // Taking items out.

  /// The whole stack.
  void DropItem(int slot);
  void DropItem(Inventory inventory, int slot);
  /// Places what the item builds in front of the player at once.
  void BuildItem(int slot);
  void BuildItem(Inventory inventory, int slot);
  void EatItem(int slot);
  void EatItem(Inventory inventory, int slot);
  /// Uses units up; each leaves its empty container behind.
  void UseItem(engine::Ref<ItemData> item, int quantity = 1);
  void UseItem(Inventory inventory, engine::Ref<ItemData> item, int amm, int quantity);
  void UseItemInGroup(engine::Ref<GroupData> group, int quantity = 1);
  void UseItemInGroup(Inventory inventory, engine::Ref<GroupData> group, int quantity);
  void RemoveItem(engine::Ref<ItemData> item, int quantity = 1) { UseItem(item, quantity); }
  void RemoveAll(Inventory inventory);

  // Equipment.

  void EquipItem(int islot);
  /// Refused while the sell box is open.
  void EquipItem(Inventory inventory, int islot);
  void EquipItemTo(int islot, EquipSlot eslot);
  void EquipItemTo(Inventory inventory, int islot, EquipSlot eslot);
  /// Into main, or else the bag. Refused while the sell box is open.
  void UnequipItem(EquipSlot eslot);
  void UnequipItemTo(EquipSlot eslot, int islot);
  void UnequipItemTo(Inventory inventory, EquipSlot eslot, int islot);
  /// Discards the item; its empty container takes its place.
  void RemoveEquipItem(EquipSlot eslot);
  Entry GetEquippedItem(EquipSlot eslot) const;
  engine::Ref<ItemData> GetEquippedItemData(EquipSlot eslot) const;
  bool HasEquippedItem(EquipSlot eslot) const;
  void UpdateDurability(EquipSlot eslot, float value);
  /// Adds `value` to the weapons, or to all else but the first-aid kit, whose durability counts uses.
  void UpdateAllEquippedItemsDurability(bool weapon, float value);

  // Moves between slots.

  /// Equips, unequips, combines or swaps, as the two slots ask for.
  void MoveItem(engine::Ref<ItemSlot> islot1, engine::Ref<ItemSlot> islot2, bool limit_one_item = false);
  /// Puts the whole first stack onto the second, if it fits.
  void CombineItems(Inventory inventory1, int slot1, Inventory inventory2, int slot2);
  void SwapItems(Inventory inventory1, int slot1, Inventory inventory2, int slot2);

  // The models of what is equipped.

  engine::Ref<EquipAttach> GetEquipAttachment(EquipSlot slot, EquipSide side) const;
  engine::Ref<Thornvale::EquipItem> GetEquippedItemMesh(EquipSlot slot) const;
  engine::Ref<Thornvale::EquipItem> GetEquippedWeaponMesh() const;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Main, equipment and, if there is one, the bag.
  std::vector<Inventory> CarriedInventories() const;
  Inventory ReceivingInventory(engine::Ref<ItemData> item, int quantity) const;
  bool CanPickUp(const Inventory& inventory, engine::Ref<Item> item) const;
  void PickUp(const Inventory& inventory, engine::Ref<Item> item);
  void Digest(const ItemData& food);

  // player_character_equipment.cpp
  void ExchangeWithEquipped(const Inventory& inventory, int islot, EquipSlot eslot);
  void SwapOrSelect(engine::Ref<ItemSlot> from, engine::Ref<ItemSlot> to);
  void UpdateEquippedModels();
  engine::Ref<Thornvale::EquipItem> CreateEquippedModel(engine::Ref<ItemData> item) const;
  engine::Ref<Thornvale::EquipItem> ModelOf(const Entry& entry) const;

  engine::Ref<PlayerCharacter> character;
  std::vector<engine::Ref<EquipAttach>> equip_attachments;
  /// By item id; empty for an item that has no model.
  std::map<std::string, engine::Ref<Thornvale::EquipItem>> equipped_items;
};

}  // namespace Thornvale
