/*
 * Runs a mixing pot: the pot's storage is shown in the cells, and a mix pays for a recipe out of
 * it and puts one product in the result cell. `ShowMixing` binds the pot and the player, and each
 * refresh decides anew whether the button works and whether the player is still in reach.
 * `MixItems` picks the recipe and takes its cost, and `HandOverProduct` gives the product to the
 * player. Between those two the product is held only in `crafed_item`, and the player is kept
 * after closing so that it can still be delivered.
 */
#include "survival_ui/items/mixing_panel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "frontend/messages/message.h"
#include "survival/game/the_audio.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/items/item_slot.h"
#include "world/stations/mixing_pot.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(MixingPanel);

void MixingPanel::Describe(Type<MixingPanel>& type) {
  type.Base<ItemSlotPanel>();
  type.Field("result_slot", &MixingPanel::result_slot).Required();
  type.Field("mix_button", &MixingPanel::mix_button).Required();
  type.Method("OnClickMix", &MixingPanel::OnClickMix);
}

void MixingPanel::OnCreated() {
  ItemSlotPanel::OnCreated();
  _instance = this;
  result_slot->onClick.Add(this, &MixingPanel::OnClickResult);
}

void MixingPanel::OnFirstFrame() {
  ItemSlotPanel::OnFirstFrame();
  // No save holds a product that waits here, so a save hands it over first.
  TheGame::Get()->beforeSave.Add(this, [this](const std::string&) { HandOverProduct(); });
}

void MixingPanel::ShowMixing(Ref<PlayerCharacter> character, Ref<MixingPot> pot, const std::string& uid) {
  if (uid.empty()) return;
  player = character;
  mixing_pot = pot;
  OpenStorage(character, uid, pot->max_items);
}

/// The product stays behind, and waits in the result cell for the next pot that is opened.
void MixingPanel::Hide(bool instant) {
  ItemSlotPanel::Hide(instant);
  UnbindStorage();
}

void MixingPanel::RefreshPanel() {
  ItemSlotPanel::RefreshPanel();
  // Without a product the empty reference empties the cell, and the count of 1 is ignored.
  result_slot->SetSlot(crafed_item, 1);
  mix_button->interactable = CanMix();
  // Comes last because it may hide the panel, which unbinds the storage that the lines above read.
  if (mixing_pot) HideIfOutOfReach(mixing_pot->GetSelectable());
}

bool MixingPanel::CanMix() const {
  const std::shared_ptr<InventoryData> ingredients = GetInventory();
  // A waiting product blocks the button, since another mix would overwrite it.
  return mixing_pot && !crafed_item && ingredients && ingredients->GetItemCount() > 0;
}

bool MixingPanel::CanCraft(Ref<CraftData> item, bool) const {
  if (!item) return false;
  const CraftCostData cost = item->GetCraftCost();
  PlayerCharacterCraft::GroupTally spoken_for;
  for (const auto& [ingredient, count] : cost.craft_items) {
    if (!HasItem(ingredient, count)) return false;
    PlayerCharacterCraft::AddCraftCostItemsGroups(spoken_for, ingredient, count);
  }
  for (const auto& [group, count] : cost.craft_fillers) {
    // Items claimed by name do not count again as fillers. If a recipe names 2 items of a group
    // and wants 1 filler from it, the pot must hold 3 of that group.
    if (!HasItemInGroup(group, count + PlayerCharacterCraft::CountCraftCostGroup(spoken_for, group))) return false;
  }
  return true;
}

bool MixingPanel::HasItem(Ref<ItemData> item, int quantity) const {
  const std::shared_ptr<InventoryData> ingredients = GetInventory();
  return ingredients && ingredients->HasItem(item->id, quantity);
}

bool MixingPanel::HasItemInGroup(Ref<GroupData> group, int quantity) const {
  const std::shared_ptr<InventoryData> ingredients = GetInventory();
  return ingredients && ingredients->HasItemInGroup(group, quantity);
}

void MixingPanel::OnClickMix() {
  // Asked again, because the button's state dates from the last refresh.
  if (CanMix()) MixItems();
}

void MixingPanel::MixItems() {
  // The first recipe that can be paid wins, so where several fit the same contents, their order in
  // the pot decides.
  const auto recipe = std::ranges::find_if(mixing_pot->recipes, [&](Ref<ItemData> each) { return CanCraft(each); });
  if (recipe == mixing_pot->recipes.end()) {
    // The pot keeps what is in it; without a word the button would seem to do nothing.
    Message::LogOfSystem(kNoRecipeMessage);
    return;
  }
  crafed_item = *recipe;
  PayCraftingCost(crafed_item);
  // Also removes whatever the recipe did not cost, so surplus ingredients are lost in such a pot.
  if (mixing_pot->clear_on_mix) RemoveAll();
  TheAudio::SFX(PlayerCharacterCraft::kSoundChannel, crafed_item->craft_sound);
  RefreshPanel();
}

void MixingPanel::PayCraftingCost(Ref<CraftData> item) {
  const CraftCostData cost = item->GetCraftCost();
  // Named ingredients are taken before fillers. Say A and B share a group, and the cost is one A
  // and one filler: taking the filler first could use up A and leave only B for the named cost.
  for (const auto& [ingredient, count] : cost.craft_items) RemoveItem(ingredient, count);
  for (const auto& [group, count] : cost.craft_fillers) RemoveItemInGroup(group, count);
}

void MixingPanel::RemoveItem(Ref<ItemData> item, int quantity) {
  RemoveMatching([&](const ItemData& each) { return item == &each; }, quantity);
}

void MixingPanel::RemoveItemInGroup(Ref<GroupData> group, int quantity) {
  RemoveMatching([&](const ItemData& each) { return each.HasGroup(group); }, quantity);
}

void MixingPanel::RemoveAll() {
  // The largest int stands for no limit, so the stacks are taken whole.
  RemoveMatching([](const ItemData&) { return true; }, std::numeric_limits<int>::max());
}

/// Reads the stacks, not the cells, which lag behind them until the next refresh.
void MixingPanel::RemoveMatching(const std::function<bool(const ItemData&)>& matches, int quantity) {
  for (const Ref<UISlot> slot : slots) {
    const Ref<ItemSlot> cell = slot.As<ItemSlot>();
    const std::shared_ptr<InventoryItemData> stack = cell->GetInventoryItem();
    if (quantity <= 0 || !stack || !stack->GetItem() || !matches(*stack->GetItem())) continue;
    // Worked out before `UseItem`, which may change the stack's count. Removing 5 from stacks of 3
    // and 4 takes 3, then 2; with `quantity` at 0 the remaining cells are skipped.
    const int taken = std::min(quantity, stack->quantity);
    UseItem(cell, taken);
    quantity -= taken;
  }
}

void MixingPanel::OnClickResult(Ref<UISlot>) { HandOverProduct(); }

// Reached by a click on the result and before a save; without a product or a player it does
// nothing.
void MixingPanel::HandOverProduct() {
  if (!player || !crafed_item) return;
  // Emptied before the player gains the item, so anything that sets off finds no product to hand
  // over a second time.
  const Ref<ItemData> product = std::exchange(crafed_item, nullptr);
  player->Inventory()->GainItem(product, product->m_弹药, 1);
  result_slot->SetSlot(nullptr, 0);
}

}  // namespace Thornvale
