/*
 * Opens a menu of the actions an item allows, at the item's cell, and carries out the one that is
 * clicked. Show keeps the cell in slot for OnClickAction to act on later. On a gamepad, OnFrame
 * takes the focus and OnAccept hands it back to prev_panel.
 */
#include "survival_ui/menus/action_selector_ui.h"

#include "data/actions/s_action.h"
#include "data/items/item_data.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "survival/controls/player_controls.h"
#include "survival_ui/hud/player_ui.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/items/item_slot_panel.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ActionSelectorUI);

void ActionSelectorUI::OnPhysicsStep() {
  // The menu lives only as long as the interface has a selected cell.
  if (TheUI::Get()->m_选择格子) return;
  Hide(true);
  AfterHide();
}

void ActionSelectorUI::OnFrame() {
  ActionMenu::OnFrame();
  const Ref<UISlotPanel> holder = GetFocusedPanel();
  if (!holder || holder == this || !visible || !PlayerControls::IsAnyGamePad()) return;
  prev_panel = holder;
  Focus();
}

void ActionSelectorUI::Show(Ref<ItemSlot> cell) {
  const Ref<PlayerCharacter> player = GetPlayer();
  if (!cell || !cell->GetItem() || !player || (visible && cell == slot)) return;
  slot = cell;
  // Only actions that the player can do with this cell now are offered.
  Open(cell->Position(), cell->GetItem()->actions, [&](SAction& action) { return action.CanDoAction(player, cell); });
  animator->SetBool("Solo", CountActiveSlots() == 1);
}

void ActionSelectorUI::OnClickAction(Ref<SAction> action) {
  const Ref<PlayerCharacter> player = GetPlayer();
  if (!visible || !action || !slot || !player) return;
  if (const Ref<PlayerUI> hud = PlayerUI::Get(GetPlayerID())) hud->CancelSelection();
  Hide(false);
  // Asked again, because the answer may have changed since Show built the list.
  if (action->CanDoAction(player, slot)) action->DoAction(player, slot);
}

void ActionSelectorUI::OnAccept(Ref<UISlot> button) {
  ActionMenu::OnAccept(button);
  if (prev_panel) prev_panel->Focus();
}

void ActionSelectorUI::OnCancel(Ref<UISlot> button) {
  ItemSlotPanel::CancelSelectionAll();
  ActionMenu::OnCancel(button);
}

}  // namespace Thornvale
