/*
 * Turns one player's gamepad presses into moves of the focus and into accept, use and cancel calls
 * on the selected slot. OnFrame first takes a step, then drops a focus that has become hidden, and
 * handles the buttons last. A step follows the slot's own link if there is one, or else changes
 * the panel's index; both ways call Navigate again to get past what is hidden. The focus itself is
 * held by UISlotPanel, while passed_slots belongs to the running step.
 */
#include "survival_ui/navigation/key_controls_ui.h"

#include <algorithm>

#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "survival/controls/player_controls.h"
#include "survival_ui/items/equip_panel.h"
#include "survival_ui/items/inventory_panel.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/menus/action_selector.h"
#include "survival_ui/menus/action_selector_ui.h"
#include "survival_ui/menus/read_panel.h"

using namespace engine;

namespace Thornvale {

namespace {

// Gives one direction at a time: with left and up pressed together, left wins. No press gives the
// zero vector, which OnFrame takes as no step.
Vec2 PressedDirection(const PlayerControls& controls) {
  if (controls.IsUIPressLeft()) return {-1, 0};
  if (controls.IsUIPressRight()) return {1, 0};
  if (controls.IsUIPressUp()) return {0, 1};
  return {0, controls.IsUIPressDown() ? -1 : 0};
}

/// Of the four, the first that exists and lies in that direction.
template <class Choice>
Choice Towards(Vec2 dir, Choice left, Choice right, Choice up, Choice down) {
  if (left && KeyControlsUI::IsLeft(dir)) return left;
  if (right && KeyControlsUI::IsRight(dir)) return right;
  if (up && KeyControlsUI::IsUp(dir)) return up;
  return KeyControlsUI::IsDown(dir) ? down : Choice();
}

bool IsOpen(Ref<UIPanel> menu) { return menu && !menu->IsFullyHidden(); }

}  // namespace

ENGINE_REGISTER(KeyControlsUI);

void KeyControlsUI::Describe(Type<KeyControlsUI>& type) {
  type.Field("player_id", &KeyControlsUI::player_id);
  type.Field("default_top", &KeyControlsUI::default_top);
  type.Field("default_down", &KeyControlsUI::default_down);
  type.Field("default_left", &KeyControlsUI::default_left);
  type.Field("default_right", &KeyControlsUI::default_right);
}

Ref<KeyControlsUI> KeyControlsUI::Get(int player_id) {
  return controls_ui_list.First([&](Ref<KeyControlsUI> keys) { return keys->player_id == player_id; });
}

void KeyControlsUI::OnCreated() { controls_ui_list.Add(this); }

void KeyControlsUI::OnDestroyed() { controls_ui_list.Remove(this); }

void KeyControlsUI::OnFrame() {
  // Also covers missing controls, so the dereference below has an object.
  if (!IsGamePad()) return;
  const PlayerControls& controls = *PlayerControls::Get(player_id);
  if (const Vec2 dir = PressedDirection(controls); dir != Vec2(0)) Navigate(dir);
  const Ref<UISlotPanel> panel = GetFocusedPanel();
  // Tested after the step and before the buttons, so that a press does not reach a slot that the
  // step left hidden.
  if (panel && (!panel->IsVisible() || panel->IsSelectedInvisible())) StopNavigate();
  if (controls.IsPressUISelect()) OnPressSelect();
  if (controls.IsPressUIUse()) OnPressUse();
  if (controls.IsPressUICancel()) OnPressCancel();
  if (controls.IsPressAttack()) OnPressAttack();
}

void KeyControlsUI::Navigate(Vec2 dir) { Navigate(GetFocusedPanel(), dir); }

void KeyControlsUI::Navigate(Ref<UISlotPanel> panel, Vec2 dir) {
  const Ref<UISlot> slot = panel ? panel->GetSelectSlot() : nullptr;
  if (!slot) {
    // With no selected slot there is nothing to step from, so the direction alone picks the panel
    // to enter.
    const Ref<UISlotPanel> entered = Towards(dir, default_left, default_right, default_top, default_down);
    if (entered) entered->Focus();
    return;
  }
  // Links among hidden panels may lead in a circle.
  if (std::ranges::count(passed_slots, slot) > 0) return;
  // Pushed and popped around the nested calls, so the list is empty again when the outermost step
  // returns.
  passed_slots.push_back(slot);
  if (const Ref<UISlot> link = Towards(dir, slot->left, slot->right, slot->top, slot->down)) {
    NavigateTo(link, dir);
  } else {
    NavigateAuto(panel, dir);
  }
  passed_slots.pop_back();
}

void KeyControlsUI::NavigateTo(Ref<UISlot> slot, Vec2 dir) {
  const Ref<UISlotPanel> panel = slot->GetParent();
  if (!panel || !panel->IsVisible()) {
    // A hidden panel is passed through: the step goes on in the same direction from the slot
    // selected there. A slot without a panel leads to the defaults.
    Navigate(panel, dir);
    return;
  }
  panel->Focus();
  // Set after Focus, so that the link's target stays selected whatever Focus itself selects.
  panel->selection_index = slot->index;
}

void KeyControlsUI::NavigateAuto(Ref<UISlotPanel> panel, Vec2 dir) {
  const int old_index = panel->selection_index;
  // With 4 slots per row, index 5 goes to 4, 6, 1 or 9 for left, right, up or down. Right from 3
  // gives 4, the start of the next row.
  panel->selection_index += Towards(dir, -1, 1, -panel->slots_per_row, panel->slots_per_row);
  if (panel->IsSelectedInvisible()) Navigate(panel, dir);
  if (panel->IsSelectedValid()) return;
  if (panel->unfocus_when_out) {
    UISlotPanel::UnfocusAll();
  } else {
    // At the edge of a panel that keeps its focus, the step is undone and the old slot stays
    // selected.
    panel->selection_index = old_index;
  }
}

void KeyControlsUI::StopNavigate() {
  if (const Ref<ActionSelector> menu = ActionSelector::Get(player_id)) menu->Hide(false);
  ActionSelectorUI::HideFor(player_id);
  UISlotPanel::UnfocusAll();
}

void KeyControlsUI::OnPressSelect() {
  if (const Ref<UISlot> slot = GetSelectedSlot()) slot->KeyPressAccept();
  const Ref<ReadPanel> note = ReadPanel::Get();
  // A note that is still appearing stays open, so the press that opened it does not also close it.
  if (note && note->IsFullyVisible()) note->Hide(false);
}

void KeyControlsUI::OnPressUse() {
  if (const Ref<UISlot> slot = GetSelectedSlot()) slot->KeyPressUse();
}

void KeyControlsUI::OnPressCancel() {
  if (const Ref<UISlot> slot = GetSelectedSlot()) slot->KeyPressCancel();
  if (const Ref<ReadPanel> note = ReadPanel::Get()) note->SetVisible(false);
}

void KeyControlsUI::OnPressAttack() {
  const Ref<UISlotPanel> panel = GetFocusedPanel();
  // The attack key leaves the interface only from these two panels; with any other focus, or none,
  // it does nothing here.
  if (!panel.As<InventoryPanel>() && !panel.As<EquipPanel>()) return;
  ItemSlotPanel::CancelSelectionAll();
  UISlotPanel::UnfocusAll();
}

Ref<UISlotPanel> KeyControlsUI::GetFocusedPanel() const { return UISlotPanel::GetFocusedPanel(); }

Ref<UISlot> KeyControlsUI::GetSelectedSlot() const {
  const Ref<UISlotPanel> panel = GetFocusedPanel();
  return panel ? panel->GetSelectSlot() : nullptr;
}

int KeyControlsUI::GetSelectedIndex() const {
  const Ref<UISlotPanel> panel = GetFocusedPanel();
  return panel ? panel->selection_index : -1;
}

bool KeyControlsUI::IsActionSelector() const {
  // A menu that is still fading out counts as open.
  return IsOpen(ActionSelector::Get()) || IsOpen(ActionSelectorUI::Get());
}

bool KeyControlsUI::IsPanelFocus() const { return GetFocusedPanel() || IsActionSelector(); }

bool KeyControlsUI::IsPanelFocusItem() const {
  const Ref<ItemSlot> cell = GetSelectedSlot().As<ItemSlot>();
  return cell && cell->GetItem();
}

bool KeyControlsUI::IsGamePad() const {
  const Ref<PlayerControls> controls = PlayerControls::Get(player_id);
  return controls && controls->IsGamePad();
}

}  // namespace Thornvale
