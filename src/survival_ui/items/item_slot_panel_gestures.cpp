/*
 * Turns clicks, keys and drags on an item panel's cells into item actions. `OnFirstFrame` ties the
 * panel's events to the handlers. A first click selects a stack; the next click, in whichever item
 * panel, or a drop on another cell goes to `MergeSlots`, which tries a merge action in both
 * directions and otherwise moves the stack. Each panel holds its own selected index while clicks
 * search all panels, so a finished gesture has to clear more than the panel it ended in.
 */
#include "data/actions/a_action.h"
#include "data/actions/m_action.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/hud/player_ui.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/items/item_slot_panel.h"
#include "survival_ui/menus/action_selector_ui.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

Ref<ItemData> ItemIn(Ref<ItemSlot> cell) { return cell ? cell->GetItem() : nullptr; }

}  // namespace

void ItemSlotPanel::OnFirstFrame() {
  for (SlotEvent* click : {&onClickSlot, &onPressAccept}) click->Add(this, &ItemSlotPanel::OnClick);
  for (SlotEvent* use : {&onRightClickSlot, &onDoubleClickSlot, &onLongClickSlot, &onPressUse}) {
    use->Add(this, &ItemSlotPanel::OnClickRight);
  }
  onDragStart.Add(this, &ItemSlotPanel::OnDragStart);
  onDragEnd.Add(this, &ItemSlotPanel::OnDragEnd);
  onDragTo.Add(this, &ItemSlotPanel::OnDragTo);
  onPressCancel.Add(this, &ItemSlotPanel::OnCancel);
  PlayerControlsMouse::Get()->onRightClick.Add(this, [this](Vec3) { CancelSelection(); });
  InitPanel();
}

void ItemSlotPanel::OnClick(Ref<UISlot> slot) {
  const Ref<ItemSlot> cell = slot.As<ItemSlot>();
  if (!cell) return;
  ActionSelectorUI::HideFor(GetPlayerID());
  // The selected cell may lie in another panel, which is how two clicks carry a stack from one
  // inventory to another.
  if (const Ref<ItemSlot> selected = GetSelectedSlotInAllPanels()) {
    MergeSlots(selected, cell);
    return;
  }
  const Ref<ItemData> item = cell->GetItem();
  if (!item) return;
  CancelSelectionAll();
  selected_slot = cell->index;
  // Only the selection side of the auto action runs here; `OnClickRight` makes the same lookup and
  // carries the action out.
  if (const Ref<AAction> action = item->FindAutoAction(current_player, cell)) {
    action->DoSelectAction(current_player, cell);
  }
  onSelectSlot.Invoke(cell);
}

void ItemSlotPanel::OnClickRight(Ref<UISlot> slot) {
  CancelSelection();
  ActionSelectorUI::HideFor(GetPlayerID());
  const Ref<ItemSlot> cell = slot.As<ItemSlot>();
  const Ref<ItemData> item = ItemIn(cell);
  if (!item) return;
  if (const Ref<AAction> action = item->FindAutoAction(current_player, cell)) action->DoAction(current_player, cell);
}

void ItemSlotPanel::OnDragStart(Ref<UISlot>) { CancelSelection(); }

void ItemSlotPanel::OnDragEnd(Ref<UISlot> slot) {
  const Ref<PlayerControlsMouse> mouse = PlayerControlsMouse::Get();
  const Ref<ItemSlot> cell = slot.As<ItemSlot>();
  const Ref<ItemData> item = ItemIn(cell);
  // A release over the UI is not a drop into the world; drops on another cell arrive through
  // `OnDragTo`.
  if (!item || !current_player || mouse->IsMouseOverUI()) return;

  mouse->MobileCheckRaycast();
  const Ref<Selectable> target = mouse->GetNearestRaycastList(mouse->GetPointingPos());
  // A target beyond use range ends the gesture, and the stack stays where it was.
  if (!target || !target->IsInUseRange(current_player)) return;
  const Ref<MAction> action = item->FindMergeAction(target);
  if (action && action->CanDoAction(current_player, cell, target)) action->DoAction(current_player, cell, target);
}

void ItemSlotPanel::OnDragTo(Ref<UISlot> slot, Ref<UISlot> target) {
  MergeSlots(slot.As<ItemSlot>(), target.As<ItemSlot>());
  // Sent whether or not `MergeSlots` changed anything, so a listener cannot take it as proof of a
  // merge.
  onMergeSlot.Invoke(slot.As<ItemSlot>(), target.As<ItemSlot>());
}

void ItemSlotPanel::OnCancel(Ref<UISlot>) {
  CancelSelectionAll();
  UnfocusAll();
}

void ItemSlotPanel::MergeSlots(Ref<ItemSlot> source, Ref<ItemSlot> clicked_slot) {
  if (!source || !clicked_slot || !current_player) return;
  // Cells that show a recipe or a product stand for no stack, so they can be neither source nor
  // target here.
  if (!source->IsInventorySlot() || !clicked_slot->IsInventorySlot()) return;
  // A second click on the selected cell lands here and just drops the selection.
  if (source == clicked_slot) {
    CancelSelection();
    return;
  }
  // The order gives the source's action precedence over the clicked stack's. The move is the last
  // resort, reached only when neither side can act.
  if (!TryMergeAction(source, clicked_slot) && !TryMergeAction(clicked_slot, source)) MoveItem(source, clicked_slot);
}

// False means that nothing was done, so the caller may try the other direction. An empty
// `slot_action` has no action to offer.
bool ItemSlotPanel::TryMergeAction(Ref<ItemSlot> slot_action, Ref<ItemSlot> slot_other) {
  const Ref<ItemData> item = slot_action->GetItem();
  const Ref<MAction> action = item ? item->FindMergeAction(slot_other->GetItem()) : nullptr;
  if (!action || !action->CanDoAction(current_player, slot_action, slot_other)) return false;
  DoMergeAction(action, slot_action, slot_other);
  return true;
}

void ItemSlotPanel::DoMergeAction(Ref<MAction> action, Ref<ItemSlot> slot_action, Ref<ItemSlot> slot_other) {
  if (!slot_action || !slot_other || !current_player) return;
  action->DoAction(current_player, slot_action, slot_other);
  CancelPlayerSelection();
}

// An empty source returns before the selection is touched. The limit passed on is that of the
// panel handling the gesture, which need not be the one `from` lies in.
void ItemSlotPanel::MoveItem(Ref<ItemSlot> from, Ref<ItemSlot> to) {
  if (!ItemIn(from) || !current_player) return;
  current_player->Inventory()->MoveItem(from, to, limit_one_item);
  CancelPlayerSelection();
}

void ItemSlotPanel::UseItem(Ref<ItemSlot> slot, int quantity) {
  const std::shared_ptr<InventoryData> inventory = slot->GetInventory();
  // Takes from the inventory behind the cell's own panel; the cell is not redrawn here.
  if (inventory && current_player) inventory->RemoveItemAt(slot->index, quantity);
}

// This panel's selection goes even without a player, who is needed only to find the HUD.
void ItemSlotPanel::CancelPlayerSelection() {
  CancelSelection();
  if (!current_player) return;
  if (const Ref<PlayerUI> hud = PlayerUI::Get(current_player->player_id)) hud->CancelSelection();
}

}  // namespace Thornvale
