// The inventory's other half: wearing items, moving stacks between slots, and the models of what is worn.

#include <algorithm>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/prelude.h"
#include "frontend/services/game_instance_manager.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/items/item_slot_panel.h"
#include "survival_ui/the_ui.h"
#include "world/objects/equip_attach.h"
#include "world/objects/equip_item.h"

using namespace engine;

namespace Thornvale {

namespace {

// Answers false for null item data as well, so callers can pass the result of a slot lookup
// unchecked.
bool IsEquipment(Ref<ItemData> item) { return item && item->type == ItemType::Equipment; }

// Copies durability, uid and m_弹药 along with the id, so a worn item keeps its own state instead of
// starting as new. PutUnitAt does the same in the other direction.
void Wear(InventoryData& equipment, EquipSlot slot, const InventoryItemData& entry) {
  equipment.EquipItem(slot, entry.item_id, entry.durability, entry.uid, entry.m_弹药);
}

void PutUnitAt(InventoryData& inventory, int slot, const InventoryItemData& entry) {
  inventory.AddItemAt(entry.item_id, slot, 1, entry.durability, entry.uid, entry.m_弹药);
}

}  // namespace

// The item itself decides where it goes: the target is its own equip_slot. Anything that is not
// equipment is ignored.
void PlayerCharacterInventory::EquipItem(int islot) {
  const Ref<ItemData> item = InventoryData()->GetItem(islot);
  if (IsEquipment(item)) EquipItemTo(islot, item->equip_slot);
}

void PlayerCharacterInventory::EquipItem(Inventory inventory, int islot) {
  // Nothing is put on from a given inventory while TheUI::m_出售 is set; UnequipItem refuses under
  // the same flag.
  if (TheUI::m_出售 || !inventory) return;
  const Ref<ItemData> item = inventory->GetItem(islot);
  if (IsEquipment(item)) EquipItemTo(inventory, islot, item->equip_slot);
}

void PlayerCharacterInventory::EquipItemTo(int islot, EquipSlot eslot) { EquipItemTo(InventoryData(), islot, eslot); }

void PlayerCharacterInventory::EquipItemTo(Inventory inventory, int islot, EquipSlot eslot) {
  // Equipment cannot be its own source. This also stops a drag from one worn slot to another,
  // which MoveItem sends here through EquipItem.
  if (!inventory || inventory == EquipData() || eslot == EquipSlot::None) return;
  // The slot must be occupied and its item data must resolve, because the code below reads the
  // entry without further checks.
  if (!inventory->HasItemIn(islot) || !inventory->GetItem(islot)) return;
  // An occupied equipment slot needs a two-way exchange, since simply wearing the new item would
  // overwrite the old one.
  if (HasEquippedItem(eslot)) {
    ExchangeWithEquipped(inventory, islot, eslot);
    return;
  }
  // Wearing comes before the removal because the entry is read from the slot that RemoveItemAt
  // then reduces. With a stack of 3, one unit is worn and 2 stay behind under a new uid.
  Wear(*EquipData(), eslot, *inventory->GetInventoryItem(islot));
  inventory->RemoveItemAt(islot, 1);
  // The worn unit took the stack's uid with it.
  if (const Entry rest = inventory->GetInventoryItem(islot)) rest->uid = UniqueID::GenerateUniqueID();
}

// Requires something to be worn in eslot, which both callers check first, because the worn entry
// is used without a null test.
void PlayerCharacterInventory::ExchangeWithEquipped(const Inventory& inventory, int islot, EquipSlot eslot) {
  const Entry offered = inventory->GetInventoryItem(islot);
  // The offered item must be a single unit, since its slot has to be free for the worn one. From a
  // stack of 2, one unit would remain where the worn item must go, so nothing is exchanged.
  if (offered->quantity != 1 || !IsEquipment(offered->GetItem())) return;
  // Both entries are fetched before either side changes. After the two removals the lookups could
  // no longer supply the durability, uid and m_弹药 that the last two calls write.
  const Entry worn = GetEquippedItem(eslot);
  inventory->RemoveItemAt(islot, 1);
  EquipData()->UnequipItem(eslot);
  Wear(*EquipData(), eslot, *offered);
  PutUnitAt(*inventory, islot, *worn);
}

void PlayerCharacterInventory::UnequipItem(EquipSlot eslot) {
  const Entry worn = GetEquippedItem(eslot);
  if (TheUI::m_出售 || !worn) return;
  const Inventory target = ReceivingInventory(worn->GetItem(), 1);
  // Room is checked before anything is taken off; otherwise a full inventory would leave the item
  // in neither place.
  if (!target->CanTakeItem(worn->item_id, 1)) return;
  EquipData()->UnequipItem(eslot);
  target->AddItem(worn->item_id, 1, worn->durability, worn->uid, worn->m_弹药);
}

void PlayerCharacterInventory::UnequipItemTo(EquipSlot eslot, int islot) {
  UnequipItemTo(InventoryData(), eslot, islot);
}

void PlayerCharacterInventory::UnequipItemTo(Inventory inventory, EquipSlot eslot, int islot) {
  const Ref<ItemData> item = GetEquippedItemData(eslot);
  if (!item || !inventory || inventory == EquipData() || islot < 0) return;
  // A worn bag cannot be put into an inventory of type Bag.
  if (inventory->type == InventoryType::Bag && item->IsBag()) return;
  const bool is_for_sale = inventory->type == InventoryType::Shop;
  // A shop slot gets an extra check that can refuse the item. It runs before any change, so a
  // refused item stays worn.
  if (is_for_sale && PlayerData::RefuseUnsellable(*EquipData(), static_cast<int>(eslot), *inventory, islot)) return;

  const Entry target = inventory->HasItemIn(islot) ? inventory->GetInventoryItem(islot) : nullptr;
  // An empty slot, or a stack of the same item with room, takes the unit directly. With
  // inventory_max 5, a stack of 4 becomes 5, while a stack of 5 falls through to the exchange
  // test.
  if (!target || (target->item_id == item->id && target->quantity < item->inventory_max)) {
    const Entry worn = GetEquippedItem(eslot);
    EquipData()->UnequipItem(eslot);
    PutUnitAt(*inventory, islot, *worn);
  } else if (target->GetItem() && target->GetItem()->equip_slot == item->equip_slot) {
    ExchangeWithEquipped(inventory, islot, eslot);
  }
}

// Uses the item up instead of returning it to an inventory. If its data names a container, that
// takes over the same slot with the container's own starting durability and m_弹药, and a new uid.
void PlayerCharacterInventory::RemoveEquipItem(EquipSlot eslot) {
  const Ref<ItemData> item = GetEquippedItemData(eslot);
  if (!item) return;
  EquipData()->UnequipItem(eslot);
  if (const Ref<ItemData> container = item->container_data) {
    EquipData()->EquipItem(eslot, container->id, container->durability, UniqueID::GenerateUniqueID(),
                           container->m_弹药);
  }
}

PlayerCharacterInventory::Entry PlayerCharacterInventory::GetEquippedItem(EquipSlot eslot) const {
  return EquipData()->GetEquippedItem(eslot);
}

Ref<ItemData> PlayerCharacterInventory::GetEquippedItemData(EquipSlot eslot) const {
  return EquipData()->GetEquippedItemData(eslot);
}

bool PlayerCharacterInventory::HasEquippedItem(EquipSlot eslot) const { return EquipData()->HasEquippedItem(eslot); }

void PlayerCharacterInventory::UpdateDurability(EquipSlot eslot, float value) {
  EquipData()->AddItemDurability(static_cast<int>(eslot), value);
}

// The flag selects one side only: true changes weapons, false changes everything else. Just items
// whose durability counts uses are touched, so with -1 each matching item loses one use. The value
// is added to the entries directly, and nothing is removed here when it runs out.
void PlayerCharacterInventory::UpdateAllEquippedItemsDurability(bool weapon, float value) {
  const Inventory equipment = EquipData();
  for (const auto& [slot, entry] : equipment->items) {
    const Ref<ItemData> item = entry->GetItem();
    // A first-aid kit counts its doses in its durability: wear would take doses that were never given.
    if (!item || item->m_定义类型.m_急救包) continue;
    if (item->IsWeapon() == weapon && item->durability_type == DurabilityType::UsageCount) entry->durability += value;
  }
}

// The kinds of the two inventories are tested before the items, so equipment never reaches the
// combine or swap code.
void PlayerCharacterInventory::MoveItem(Ref<ItemSlot> islot1, Ref<ItemSlot> islot2, bool limit_one_item) {
  const Inventory from = islot1->GetInventory();
  const Inventory to = islot2->GetInventory();
  if (!from || !to) return;

  if (to->type == InventoryType::Equipment) {
    // The index of the target slot is not used: the item goes to the slot its data names, wherever
    // on the equipment it was dropped.
    EquipItem(from, islot1->index);
  } else if (from->type == InventoryType::Equipment) {
    // In the equipment inventory a slot's index is the numeric value of its EquipSlot, hence the
    // cast.
    UnequipItemTo(to, static_cast<EquipSlot>(islot1->index), islot2->index);
  } else if (islot1->GetItem() == islot2->GetItem()) {
    if (!limit_one_item) CombineItems(from, islot1->index, to, islot2->index);
  } else if (!limit_one_item || !islot2->GetItem() || (islot1->GetQuantity() <= 1 && islot2->GetQuantity() <= 1)) {
    SwapOrSelect(islot1, islot2);
  }
}

void PlayerCharacterInventory::SwapOrSelect(Ref<ItemSlot> from, Ref<ItemSlot> to) {
  if (TheUI::m_拖拽) {
    SwapItems(from->GetInventory(), from->index, to->GetInventory(), to->index);
  } else if (const auto manager = L_游戏实例管理器::Instance()) {
    // A second tap only moves the selection, once the panel has let go of the first.
    manager->f_延帧执行([to] {
      if (const auto panel = to ? to->GetComponentInParent<ItemSlotPanel>() : nullptr) panel->OnClick(to);
    });
  }
}

// All or nothing: if the sum exceeds inventory_max, no unit moves. With a maximum of 20, 12 and 8
// combine, but 12 and 9 stay as they are.
void PlayerCharacterInventory::CombineItems(Inventory inventory1, int slot1, Inventory inventory2, int slot2) {
  const Ref<ItemData> item = inventory1->GetItem(slot1);
  if (!item || inventory2->GetItem(slot2) != item) return;
  const int total = inventory1->GetInventoryItem(slot1)->quantity + inventory2->GetInventoryItem(slot2)->quantity;
  if (total <= item->inventory_max) PlayerData::Get()->CombineInventoryItems(*inventory1, slot1, *inventory2, slot2);
}

void PlayerCharacterInventory::SwapItems(Inventory inventory1, int slot1, Inventory inventory2, int slot2) {
  AudioPlayObject::Play(AssetManager::m_音效().m_装备卸装, Position());
  PlayerData::Get()->SwapInventoryItems(*inventory1, slot1, *inventory2, slot2);
}

// Brings the models in line with the equipment in two passes: first it creates what is missing,
// then it destroys what is no longer worn. Models are keyed by item id, so an item that stays on
// keeps its model.
void PlayerCharacterInventory::UpdateEquippedModels() {
  const Inventory equipment = EquipData();
  for (const auto& [slot, entry] : equipment->items) {
    // The test is for the key and not for a model. An item without a model is stored as null, so
    // its creation is not tried again on each update.
    if (!equipped_items.contains(entry->item_id))
      equipped_items[entry->item_id] = CreateEquippedModel(entry->GetItem());
  }
  std::erase_if(equipped_items, [&](const auto& kept) {
    if (equipment->HasItem(kept.first)) return false;
    // Null entries have no scene object to destroy, but they are still erased.
    if (kept.second) Destroy(kept.second->Owner());
    return true;
  });
}

Ref<EquipItem> PlayerCharacterInventory::CreateEquippedModel(Ref<ItemData> item) const {
  if (!item || !item->equipped_prefab) return nullptr;
  // The namespace is spelled out because inside this class EquipItem names the methods, which hide
  // the type.
  const auto model = Instantiate(item->equipped_prefab, Position(), Quat())->GetComponent<Thornvale::EquipItem>();
  if (!model) return nullptr;
  model->data = item;
  model->target = GetEquipAttachment(item->equip_slot, item->equip_side);
  if (model->child_left) model->target_left = GetEquipAttachment(item->equip_slot, EquipSide::Left);
  if (model->child_right) model->target_right = GetEquipAttachment(item->equip_slot, EquipSide::Right);
  return model;
}

// The first match in list order wins, and Default on either side matches any side. A Default point
// listed before a Left one is therefore returned even when Left is asked for.
Ref<EquipAttach> PlayerCharacterInventory::GetEquipAttachment(EquipSlot slot, EquipSide side) const {
  if (slot == EquipSlot::None) return nullptr;
  const auto found = std::ranges::find_if(equip_attachments, [&](Ref<EquipAttach> point) {
    return point->slot == slot &&
           (side == EquipSide::Default || point->side == EquipSide::Default || point->side == side);
  });
  return found == equip_attachments.end() ? nullptr : *found;
}

Ref<EquipItem> PlayerCharacterInventory::GetEquippedItemMesh(EquipSlot slot) const {
  return ModelOf(GetEquippedItem(slot));
}

Ref<EquipItem> PlayerCharacterInventory::GetEquippedWeaponMesh() const {
  return ModelOf(EquipData()->GetEquippedWeapon());
}

// Returns null for an empty slot, for an item whose model has not been created yet, and for an
// item that has none.
Ref<EquipItem> PlayerCharacterInventory::ModelOf(const Entry& entry) const {
  const auto found = entry ? equipped_items.find(entry->item_id) : equipped_items.end();
  return found == equipped_items.end() ? nullptr : found->second;
}

}  // namespace Thornvale
