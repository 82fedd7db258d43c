/*
 * Moves items between the world, the player's inventories and their use; the inventories are
 * fetched from the save on each call rather than kept here. Calls that name no inventory pick one
 * and hand it to the overload that does the work. Counting and using go through CarriedInventories
 * in the order main, equipment, bag, so units in main are spent first. Pickups must pass CanPickUp
 * before PickUp runs, and an item's uid travels with it, since a bag's contents are looked up by
 * that uid.
 */
#include "survival/player/player_character_inventory.h"

#include <algorithm>

#include "data/assets/bonus_effect_data.h"
#include "data/items/group_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "data/settings/asset_manager.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "frontend/messages/message.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_sur.h"
#include "world/effects/item_take_fx.h"
#include "world/objects/equip_attach.h"
#include "world/objects/item.h"

using namespace engine;

namespace Thornvale {

namespace {

using Inventory = PlayerCharacterInventory::Inventory;

constexpr int kEquipmentSize = 99;
// Seconds that the player stays busy before the item is really taken.
constexpr float kTakeSeconds = 0.4f;

/// Adds units that nobody has used yet, and answers their slot.
int AddNewUnits(InventoryData& inventory, const ItemData& item, int quantity, int amm) {
  // The whole quantity shares one new uid and starts at the item's full listed durability.
  return inventory.AddItem(item.id, quantity, item.durability, UniqueID::GenerateUniqueID(), amm);
}

/// The first of the inventories that `fits`, or nothing.
template <class Test>
Inventory FirstOf(const std::vector<Inventory>& inventories, Test fits) {
  // Null inventories are skipped, so callers can pass BagData() without checking that a bag is
  // worn. The order of the list is the order of preference.
  const auto found = std::ranges::find_if(inventories, [&](const Inventory& one) { return one && fits(*one); });
  return found == inventories.end() ? nullptr : *found;
}

}  // namespace

void ItemsEquipStart::Describe(Type<ItemsEquipStart>& type) {
  type.Field("equipSlot", &ItemsEquipStart::equipSlot);
  type.Field("itemData", &ItemsEquipStart::itemData);
}

ENGINE_REGISTER(PlayerCharacterInventory);

void PlayerCharacterInventory::Describe(Type<PlayerCharacterInventory>& type) {
  // Whoever looks at the main inventory creates it, after which a new game could not be told from a loaded one.
  type.Order(-1);
  type.Field("m_禁用丢弃", &PlayerCharacterInventory::m_禁用丢弃);
  type.Field("inventory_size", &PlayerCharacterInventory::inventory_size);
  type.Field("starting_items", &PlayerCharacterInventory::starting_items);
  type.Field("starting_Equip", &PlayerCharacterInventory::starting_Equip);
}

// Runs before OnFirstFrame, which already needs the character to know whose inventories to
// prepare. The attachments are gathered once, here.
void PlayerCharacterInventory::OnCreated() {
  character = GetComponent<PlayerCharacter>();
  equip_attachments = GetComponentsInChildren<EquipAttach>();
}

void PlayerCharacterInventory::OnFirstFrame() { PrepareInventories(character->player_id); }

void PlayerCharacterInventory::OnFrame() { UpdateEquippedModels(); }

void PlayerCharacterInventory::PrepareInventories(int player_id) const {
  // Has to be read before the two calls below, because fetching the main inventory creates it and
  // the player would then look like a returning one.
  const bool is_new_player = !PlayerData::Get()->HasInventory(player_id);
  const Inventory carried = InventoryData::Get(InventoryType::Inventory, player_id);
  const Inventory worn = InventoryData::GetEquip(InventoryType::Equipment, player_id);
  // Sizes are written for returning players as well, so a changed inventory_size also reaches
  // existing saves. Only the starting items are limited to new players.
  carried->size = inventory_size;
  worn->size = kEquipmentSize;
  if (!is_new_player) return;

  for (const Ref<ItemData> item : starting_items) {
    if (item) AddNewUnits(*carried, *item, 1, item->m_弹药);
  }
  for (const auto& [slot, item] : starting_Equip) {
    // Skips an entry with no item, and one whose item belongs in another slot than the one it is
    // listed under.
    if (!item || item->equip_slot != slot) continue;
    // Worn items are stored under the number of their equip slot, not in the next free place.
    worn->SetInventoryItem(
        static_cast<int>(slot),
        std::make_shared<InventoryItemData>(item->id, 1, item->durability, UniqueID::GenerateUniqueID(), item->m_弹药));
  }
}

Inventory PlayerCharacterInventory::InventoryData() const {
  return InventoryData::Get(InventoryType::Inventory, character->player_id);
}

Inventory PlayerCharacterInventory::EquipData() const {
  return InventoryData::GetEquip(InventoryType::Equipment, character->player_id);
}

// Only the best bag counts as carried. The contents of any other worn bag stay in the save but are
// not searched, counted or filled.
Inventory PlayerCharacterInventory::BagData() const {
  const Entry bag = GetBestEquippedBag();
  return bag ? InventoryData::Get(InventoryType::Bag, bag->uid) : nullptr;
}

PlayerCharacterInventory::Entry PlayerCharacterInventory::GetBestEquippedBag() const {
  const std::vector<Entry> bags = GetAllEquippedBags();
  // Compares by bag_size; when two bags are equally large, the first one found wins. With no bags,
  // max_element answers end(), which becomes null.
  const auto best = std::ranges::max_element(bags, {}, [](const Entry& bag) { return bag->GetItem()->bag_size; });
  return best == bags.end() ? nullptr : *best;
}

std::vector<PlayerCharacterInventory::Entry> PlayerCharacterInventory::GetAllEquippedBags() const {
  std::vector<Entry> bags;
  const Inventory equipment = EquipData();
  for (const auto& [slot, entry] : equipment->items) {
    const Ref<ItemData> item = entry->GetItem();
    // The uid is the key to a bag's contents, so a bag without one could not be opened by BagData
    // and is left out.
    if (item && item->IsBag() && !entry->uid.empty()) bags.push_back(entry);
  }
  return bags;
}

std::vector<Inventory> PlayerCharacterInventory::CarriedInventories() const {
  std::vector<Inventory> carried = {InventoryData(), EquipData()};
  if (const Inventory bag = BagData()) carried.push_back(bag);
  return carried;
}

// Adds up the units over all carried inventories: 2 in main, 1 worn and 3 in the bag make 6. A
// null item counts as 0.
int PlayerCharacterInventory::CountItem(Ref<ItemData> item) const {
  if (!item) return 0;
  int units = 0;
  for (const Inventory& inventory : CarriedInventories()) units += inventory->CountItem(item->id);
  return units;
}

// A quantity of 0 is met even by a null item, since 0 >= 0.
bool PlayerCharacterInventory::HasItem(Ref<ItemData> item, int quantity) const { return CountItem(item) >= quantity; }

int PlayerCharacterInventory::CountItemInGroup(Ref<GroupData> group) const {
  int units = 0;
  for (const Inventory& inventory : CarriedInventories()) units += inventory->CountItemInGroup(group);
  return units;
}

bool PlayerCharacterInventory::HasItemInGroup(Ref<GroupData> group, int quantity) const {
  return CountItemInGroup(group) >= quantity;
}

PlayerCharacterInventory::Entry PlayerCharacterInventory::GetFirstItemInGroup(Ref<GroupData> group) const {
  for (const Inventory& inventory : CarriedInventories()) {
    // Stops at the first match, so an item in main is preferred to one that is worn or in the bag.
    if (Entry entry = inventory->GetFirstItemInGroup(group)) return entry;
  }
  return nullptr;
}

// Worn equipment is left out, since free equipment slots are no room for carried goods.
bool PlayerCharacterInventory::HasEmptySlot() const {
  return FirstOf({InventoryData(), BagData()}, [](const auto& one) { return one.HasEmptySlot(); }) != nullptr;
}

bool PlayerCharacterInventory::CanTakeItem(Ref<ItemData> item, int quantity) const {
  return GetValidInventory(item, quantity) != nullptr;
}

// The full quantity is asked of one inventory at a time and is not split between main and the bag.
// Null means that neither can take it all.
Inventory PlayerCharacterInventory::GetValidInventory(Ref<ItemData> item, int quantity) const {
  if (!item) return nullptr;
  return FirstOf({InventoryData(), BagData()}, [&](const auto& one) { return one.CanTakeItem(item->id, quantity); });
}

Inventory PlayerCharacterInventory::ReceivingInventory(Ref<ItemData> item, int quantity) const {
  const Inventory bag = BagData();
  // The bag is chosen only when main refuses the full quantity. It is not asked whether it has
  // room itself, so callers still have to check; a bag item goes to main even when main is full,
  // which keeps bags out of bags.
  const bool overflows = bag && item && !item->IsBag() && !InventoryData()->CanTakeItem(item->id, quantity);
  return overflows ? bag : InventoryData();
}

void PlayerCharacterInventory::TakeItem(Ref<Item> item) {
  // A world item without data gets main here and is then turned away by CanPickUp.
  if (item) TakeItem(ReceivingInventory(item->data, item->quantity), item);
}

// Works in two stages: the checks, the turn and onTakeItem come at once, the transfer after
// kTakeSeconds. Listeners to onTakeItem may thus hear of a pickup that the second check refuses.
void PlayerCharacterInventory::TakeItem(Inventory inventory, Ref<Item> item) {
  if (character->IsBusy() || !CanPickUp(inventory, item)) return;
  character->FaceTorward(item->Position());
  onTakeItem.Invoke(item);
  character->TriggerBusy(kTakeSeconds, [this, inventory, item] {
    // Checked again because the inventory may have filled up, or the item may be gone, during the
    // wait.
    if (!CanPickUp(inventory, item)) return;
    // The text is made before PickUp, which ends by consuming the world item that the name and
    // quantity are read from.
    const std::string message = fmt::format("拾取 {}X{}", item->data->titlePro(), item->quantity);
    PickUp(inventory, item);
    Message::LogOfSystem(message);
  });
}

void PlayerCharacterInventory::AutoTakeItem(Ref<Item> item) {
  if (item) AutoTakeItem(ReceivingInventory(item->data, item->quantity), item);
}

void PlayerCharacterInventory::AutoTakeItem(Inventory inventory, Ref<Item> item) {
  // Needs only one check, since the transfer follows in the same call with no wait between.
  if (!character->IsBusy() && CanPickUp(inventory, item)) PickUp(inventory, item);
}

bool PlayerCharacterInventory::CanPickUp(const Inventory& inventory, Ref<Item> item) const {
  return inventory && item && item->data && inventory->CanTakeItem(item->data->id, item->quantity);
}

void PlayerCharacterInventory::PickUp(const Inventory& inventory, Ref<Item> item) {
  const Ref<ItemData> data = item->data;
  const auto record = PlayerData::Get()->GetDroppedItem(item->GetUID());
  // A dropped item keeps its wear in the save record under its uid. One with no record counts as
  // new and gets the full durability of its data.
  const float durability = record ? record->durability : data->durability;
  // Passing on the world item's uid, instead of making a new one, lets a picked-up bag find its
  // old contents again.
  const int slot = inventory->AddItem(data->id, item->quantity, durability, item->GetUID(), data->m_弹药);
  ItemTakeFX::DoTakeFX(item->Position(), data, inventory->type, slot);
  // Comes last, because the lines above still read the position, quantity and uid of the world
  // item.
  item->TakeItem();
}

// The two numbers swap places on the way: GainItem(item, 30, 2) means two units with an amm of 30,
// while the overload with a position takes the quantity first.
void PlayerCharacterInventory::GainItem(Ref<ItemData> item, int amm, int quantity) {
  GainItem(item, quantity, Position(), amm);
}

void PlayerCharacterInventory::GainItem(Ref<ItemData> item, int quantity, Vec3 source_pos, int amm) {
  GainItem(ReceivingInventory(item, quantity), item, quantity, amm, source_pos);
}

void PlayerCharacterInventory::GainItem(Inventory inventory, Ref<ItemData> item, int amm, int quantity) {
  GainItem(std::move(inventory), item, quantity, amm, Position());
}

void PlayerCharacterInventory::GainItem(Inventory inventory, Ref<ItemData> item, int quantity, int amm,
                                        Vec3 source_pos) {
  if (!item) return;
  // Reached also when ReceivingInventory answered a bag that is full too. The whole quantity is
  // then laid on the ground, not just the part that has no room.
  if (!inventory || !inventory->CanTakeItem(item->id, quantity)) {
    Item::Create(item, character->GetPosition(), quantity);
    return;
  }
  // The effect needs a target slot: for equipment it is the equip slot's number, for other
  // inventories it is replaced by the slot that AddNewUnits answers.
  int slot = static_cast<int>(item->equip_slot);
  if (inventory->type == InventoryType::Equipment) {
    inventory->EquipItem(item->equip_slot, item->id, item->durability, UniqueID::GenerateUniqueID(), amm);
  } else {
    slot = AddNewUnits(*inventory, *item, quantity, amm);
  }
  ItemTakeFX::DoTakeFX(source_pos, item, inventory->type, slot);
}

void PlayerCharacterInventory::DropItem(int slot) { DropItem(InventoryData(), slot); }

void PlayerCharacterInventory::DropItem(Inventory inventory, int slot) {
  if (m_禁用丢弃 || !inventory || !inventory->HasItemIn(slot)) return;
  // Holding the entry by shared pointer keeps it alive after it has left the inventory, as it is
  // still read below.
  const Entry stack = inventory->GetInventoryItem(slot);
  const Ref<ItemData> item = stack->GetItem();
  if (!item) return;

  if (item->CanBeDropped()) {
    inventory->RemoveItemAt(slot, stack->quantity);
    // The uid goes along with the dropped item, so PickUp can hand it back to the inventory later.
    const Ref<Item> drop = Item::Create(item, character->GetPosition(), stack->quantity, stack->durability, stack->uid);
    character->CancelSelection();
    onDropItem.Invoke(drop);
  } else if (item->CanBeBuilt()) {
    BuildItem(inventory, slot);
  }
  if (const Ref<PlayerSur> player = PlayerSur::Instance()) player->f_玩家皮肤刷新();
  Message::LogOfSystem(fmt::format("丢弃 {}X{}", item->titlePro(), stack->quantity));
}

void PlayerCharacterInventory::BuildItem(int slot) { BuildItem(InventoryData(), slot); }

void PlayerCharacterInventory::BuildItem(Inventory inventory, int slot) {
  character->Crafting()->BuildItem(std::move(inventory), slot);
  // The selection is cleared as after a drop, since the slot may no longer hold what was selected.
  character->CancelSelection();
}

void PlayerCharacterInventory::EatItem(int slot) { EatItem(InventoryData(), slot); }

// An empty slot or anything but a consumable is ignored. The food's data is fetched before the
// unit is removed, as the container, the trigger and Digest all depend on it.
void PlayerCharacterInventory::EatItem(Inventory inventory, int slot) {
  if (!inventory || !inventory->HasItemIn(slot)) return;
  const Ref<ItemData> food = inventory->GetItem(slot);
  if (!food || food->type != ItemType::Consumable) return;

  const bool is_drink = food->HasGroup(AssetManager::Instance()->m_类别组.m_水);
  if (const auto animator = GetComponentInChildren<Animator>())
    animator->SetTrigger(is_drink ? Name("喝") : Name("吃"));
  // The unit leaves before its container arrives, so that any room it frees can be used for the
  // container.
  inventory->RemoveItemAt(slot, 1);
  if (const Ref<ItemData> container = food->container_data) AddNewUnits(*inventory, *container, 1, container->m_弹药);
  character->StopSleep();
  Digest(*food);
}

void PlayerCharacterInventory::Digest(const ItemData& food) {
  const Ref<PlayerCharacterAttribute> attributes = character->Attributes();
  attributes->AddAttribute(AttributeType::生命, static_cast<float>(food.生命));
  attributes->AddAttribute(AttributeType::饱食, static_cast<float>(food.饱食));
  attributes->AddAttribute(AttributeType::水分, static_cast<float>(food.水分));
  attributes->AddAttribute(AttributeType::精神, static_cast<float>(food.精神));
  // All bonuses of one food last equally long, for its eat_bonus_duration.
  for (const Ref<BonusEffectData> bonus : food.eat_bonus) {
    character->SaveData()->AddTimedBonus(bonus->type, bonus->value, food.eat_bonus_duration);
  }
}

void PlayerCharacterInventory::UseItem(Ref<ItemData> item, int quantity) {
  if (!item) return;
  for (int used = 0; used < quantity; ++used) {
    // Looks for an inventory anew for each unit, as the units may be spread out: of 3 asked for, 2
    // can come from main and 1 from the bag. Once none are left, FirstOf answers null and the
    // remaining rounds do nothing, so asking for too many uses up what there is.
    UseItem(FirstOf(CarriedInventories(), [&](const auto& one) { return one.HasItem(item->id); }), item, 1, 1);
  }
}

void PlayerCharacterInventory::UseItem(Inventory inventory, Ref<ItemData> item, int amm, int quantity) {
  if (!inventory || !item) return;
  inventory->RemoveItem(item->id, quantity);
  // Containers go back into the inventory that the units came from, one for each unit; amm is
  // meant for them and not for the item used.
  if (item->container_data) AddNewUnits(*inventory, *item->container_data, quantity, amm);
  // A worn piece that a recipe uses up comes off the body, as it would when taken off.
  if (inventory == EquipData()) {
    if (const Ref<PlayerSur> player = PlayerSur::Instance()) player->f_玩家皮肤刷新();
  }
}

void PlayerCharacterInventory::UseItemInGroup(Ref<GroupData> group, int quantity) {
  if (!group) return;
  for (int used = 0; used < quantity; ++used) {
    // Each round may use a different item of the group, and moves on to the next inventory when
    // one has run out.
    UseItemInGroup(FirstOf(CarriedInventories(), [&](const auto& one) { return one.HasItemInGroup(group); }), group, 1);
  }
}

void PlayerCharacterInventory::UseItemInGroup(Inventory inventory, Ref<GroupData> group, int quantity) {
  if (!inventory || !group) return;
  for (int used = 0; used < quantity; ++used) {
    // The entry is looked up again every time, because the previous round may have used up the
    // stack it pointed to.
    if (const Entry entry = inventory->GetFirstItemInGroup(group)) UseItem(inventory, entry->GetItem(), 1, 1);
  }
}

void PlayerCharacterInventory::RemoveAll(Inventory inventory) {
  if (inventory) inventory->RemoveAll();
}

}  // namespace Thornvale
