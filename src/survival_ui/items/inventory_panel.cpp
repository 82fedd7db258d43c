/*
 * Binds the bar to its player's main inventory as soon as that exists, and turns shortcut keys
 * into cell presses.
 */
#include "survival_ui/items/inventory_panel.h"

#include "data/items/inventory_data.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival_ui/kit/ui_slot.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(InventoryPanel);

void InventoryPanel::OnCreated() {
  PlayerPanel::OnCreated();
  unfocus_when_out = true;
  for (const Ref<UISlot> slot : slots) slot->onPressKey.Add(this, &InventoryPanel::OnPressShortcut);
  Hide(true);
}

void InventoryPanel::InitPanel() {
  ItemSlotPanel::InitPanel();
  // Tried on every frame until it succeeds; binding gives the panel a type, which makes the test
  // false.
  if (AwaitsPlayerInventory()) ShowPlayerInventory(InventoryType::Inventory, *current_player->InventoryData());
}

void InventoryPanel::OnPressShortcut(Ref<UISlot> slot) {
  CancelSelection();
  PressSlot(slot->index);
}

}  // namespace Thornvale
