/*
 * Carries out what the menu of an inventory slot offers, from eating and equipping to splitting,
 * reading, learning and opening. Eating, dropping, equipping and building pass the slot's
 * inventory and index to the player's components, which do the work. Splitting, learning and
 * opening change the stack from here, by way of StackOf. CanDoAction decides whether an action is
 * offered, and equipping and splitting repeat its test in DoAction before they change anything.
 */
#include "data/actions/slot_actions.h"

#include <algorithm>

#include "data/actions/action_kit.h"
#include "data/assets/loot_data.h"
#include "data/assets/plant_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/unique_id.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "scenes/events/field_events_panel.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/crafting/craft_sub_panel.h"
#include "survival_ui/items/equip_slot_ui.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/menus/read_panel.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

namespace {

// An empty slot has no item and therefore matches no type.
bool HoldsType(const ItemSlot& slot, ItemType type) { return slot.GetItem() && slot.GetItem()->type == type; }

bool CanSplit(const InventorySlot& stack) {
  // The item is tested first, since the quantity is read through the entry. A single unit cannot
  // be halved, and the second stack needs an empty slot in the same inventory.
  return stack.GetItem() && stack.GetInventoryItem()->quantity > 1 && stack.inventory->HasEmptySlot();
}

}  // namespace

ENGINE_REGISTER(ActionEat);

void ActionEat::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot) {
  character->Inventory()->EatItem(slot->GetInventory(), slot->index);
}

bool ActionEat::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot) { return HoldsType(*slot, ItemType::Consumable); }

ENGINE_REGISTER(ActionDrop);

void ActionDrop::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot) {
  character->Inventory()->DropItem(slot->GetInventory(), slot->index);
}

ENGINE_REGISTER(ActionEquip);

void ActionEquip::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot) {
  if (!HoldsType(*slot, ItemType::Equipment)) return;
  const auto inventory = slot->GetInventory();
  const Ref<EquipSlotUI> worn = slot.As<EquipSlotUI>();
  // The cast gives null for an ordinary slot. Taking off needs the equipment slot's own
  // `equip_slot`, while putting on goes by the index in the inventory, so the two cases cannot
  // share a call.
  if (worn && inventory && inventory->type == InventoryType::Equipment) {
    character->Inventory()->UnequipItem(worn->equip_slot);
  } else {
    character->Inventory()->EquipItem(inventory, slot->index);
  }
}

bool ActionEquip::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot) {
  return HoldsType(*slot, ItemType::Equipment);
}

ENGINE_REGISTER(ActionBuild);

void ActionBuild::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot) {
  character->Crafting()->BuildItemBuildMode(slot->GetInventory(), slot->index);
}

// Any item passes, as its type is not looked at.
bool ActionBuild::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot) { return slot->GetItem() != nullptr; }

ENGINE_REGISTER(ActionPlant);

bool ActionPlant::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot) {
  return slot->GetItem() && slot->GetItem()->plant_data;
}

ENGINE_REGISTER(ActionSplit);

void ActionSplit::DoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot) {
  const InventorySlot stack = StackOf(*slot);
  if (!CanSplit(stack)) return;
  const auto entry = stack.GetInventoryItem();
  // Integer division keeps the larger part in place: of 5 units 2 move and 3 stay. CanSplit
  // guarantees at least 2 units, so neither part is ever 0.
  const int half = entry->quantity / 2;
  stack.inventory->RemoveItemAt(stack.slot, half);
  // The old slot still holds units, so the first empty slot is a different one. The new stack
  // copies the durability but gets a fresh unique ID, because two stacks must not share one.
  stack.inventory->AddItemAt(entry->item_id, stack.inventory->GetFirstEmptySlot(), half, entry->durability,
                             UniqueID::GenerateUniqueID(), entry->m_弹药);
}

bool ActionSplit::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot) { return CanSplit(StackOf(*slot)); }

ENGINE_REGISTER(ActionRead);

void ActionRead::DoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot) {
  const Ref<ItemData> item = slot->GetItem();
  const Ref<ReadPanel> panel = ReadPanel::Get(ReadPanel::kTextPanel);
  if (item && panel) panel->ShowPanel(item->title(), item->desc);
}

ENGINE_REGISTER(ActionReadImage);

void ActionReadImage::Describe(Type<ActionReadImage>& type) {
  type.Base<SAction>();
  type.Field("image", &ActionReadImage::image);
}

void ActionReadImage::DoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot) {
  const Ref<ReadPanel> panel = ReadPanel::Get(ReadPanel::kPicturePanel);
  // The heading comes from the item but the picture from this action, so items with different
  // pictures need separate action assets.
  if (slot->GetItem() && panel) panel->ShowPanel(slot->GetItem()->title(), image);
}

ENGINE_REGISTER(ActionLearn);

void ActionLearn::Describe(Type<ActionLearn>& type) {
  type.Base<SAction>();
  type.Field("learn_audio", &ActionLearn::learn_audio);
  type.Field("destroy_on_learn", &ActionLearn::destroy_on_learn);
  type.Field("learn_list", &ActionLearn::learn_list);
}

void ActionLearn::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot) {
  std::vector<Ref<CraftData>> learnt;
  for (const Ref<CraftData> recipe : learn_list) {
    // Asked before LearnCraft, which would otherwise make new recipes look known and leave nothing
    // to announce. With three recipes of which one is known, two are announced, though LearnCraft
    // is called for all three.
    if (!character->Crafting()->HasLearnt(recipe->id)) learnt.push_back(recipe);
    character->Crafting()->LearnCraft(recipe->id);
  }
  PlayerCharacterCraft::AnnounceLearnt(learnt);
  TheAudio::SFX("learn", learn_audio);
  // Whether the item is used up is a setting: without `destroy_on_learn` it stays in the slot. The
  // panel is refreshed afterwards, so that it is drawn with the new recipes.
  if (destroy_on_learn) TakeOne(StackOf(*slot));
  if (const auto panel = CraftSubPanel::Get(character->player_id)) panel->RefreshCraftPanel();
}

bool ActionLearn::CanDoAction(Ref<PlayerCharacter> character, Ref<ItemSlot>) {
  // One unknown recipe is enough. An empty list gives false, as does a list that is fully learnt.
  return std::ranges::any_of(learn_list,
                             [&](Ref<CraftData> recipe) { return !character->Crafting()->HasLearnt(recipe->id); });
}

ENGINE_REGISTER(ActionOpen);

void ActionOpen::Describe(Type<ActionOpen>& type) {
  type.Base<SAction>();
  type.Field("items", &ActionOpen::items);
}

void ActionOpen::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot) {
  // The container is paid for first, and if no unit could be taken nothing is handed out.
  if (!TakeOne(StackOf(*slot))) return;
  for (const Ref<SData> content : items) {
    // An entry is tried as both kinds, and the cast that does not fit gives null. A plain item is
    // given for certain, while loot depends on its own roll: with a quantity of 3, a hit gives 3
    // and a miss gives none. The container is gone even if every roll misses.
    if (const Ref<ItemData> item = content.As<ItemData>()) Give(*character, item);
    const Ref<LootData> loot = content.As<LootData>();
    if (loot && loot->Roll()) Give(*character, loot->item, loot->quantity);
  }
}

ENGINE_REGISTER(EnterEvent);

void EnterEvent::DoAction(Ref<PlayerCharacter>, Ref<ItemSlot>) {
  // The interface knows the window from the start, whereas the window announces itself only once it has been opened.
  const Ref<TheUI> ui = TheUI::Get();
  // The object that owns the panel is switched on, not the panel component alone. Nothing happens
  // while the interface or its panel is absent.
  if (ui && ui->fieldEventsPanel) ui->fieldEventsPanel->Owner()->SetActive(true);
}

}  // namespace Thornvale
