/*
 * Numbers its slots at creation and subscribes to their events, which it passes on as its own, so
 * that listeners need only the panel. While visible it calls RefreshPanel at an interval for
 * subclasses to redraw. Key focus is a flag on the panel plus a selected slot index; taking it
 * clears the flag on the other panels. Dragging also sets a shared flag in TheUI, raised at the
 * start and cleared with a delay at the end.
 */
#include "survival_ui/kit/ui_slot_panel.h"

#include <algorithm>

#include "engine/prelude.h"
#include "frontend/services/game_instance_manager.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(UISlotPanel);

void UISlotPanel::Describe(Type<UISlotPanel>& type) {
  type.Base<UIPanel>();
  type.Field("refresh_rate", &UISlotPanel::refresh_rate);
  type.Field("slots_per_row", &UISlotPanel::slots_per_row);
  type.Field("slots", &UISlotPanel::slots);
  type.Field("slot_parent", &UISlotPanel::slot_parent);
}

Ref<UISlotPanel> UISlotPanel::GetFocusedPanel() {
  return slot_panels.First([](Ref<UISlotPanel> panel) { return panel->focused; });
}

void UISlotPanel::UnfocusAll() {
  for (const Ref<UISlotPanel> panel : GetAll()) panel->focused = false;
}

void UISlotPanel::OnCreated() {
  UIPanel::OnCreated();
  slot_panels.Add(this);
  // Inactive children count too, as cells that start switched off still need an index and their
  // events wired.
  if (slots.empty() && slot_parent) slots = slot_parent->GetComponentsInChildren<UISlot>(Inactive::kInclude);
  int index = 0;
  for (const Ref<UISlot> slot : slots) {
    slot->index = index++;
    Relay(*slot);
  }
}

void UISlotPanel::Relay(UISlot& slot) {
  slot.onClick.Add(this, &UISlotPanel::OnClickSlot);
  slot.onClickRight.Add(this, &UISlotPanel::OnClickSlotRight);
  slot.onClickLong.Add(this, &UISlotPanel::OnClickSlotLong);
  slot.onClickDouble.Add(this, &UISlotPanel::OnClickSlotDouble);
  slot.onDragStart.Add(this, &UISlotPanel::OnDragStart);
  slot.onDragEnd.Add(this, &UISlotPanel::OnDragEnd);
  slot.onDragTo.Add(this, &UISlotPanel::OnDragTo);
  slot.onPressAccept.Add(this, &UISlotPanel::OnPressAccept);
  slot.onPressCancel.Add(this, &UISlotPanel::OnPressCancel);
  slot.onPressUse.Add(this, &UISlotPanel::OnPressUse);
}

void UISlotPanel::OnFrame() {
  UIPanel::OnFrame();
  timer += Time::Delta();
  // The refresh falls on the first frame past the interval: with 0.1 seconds and frames of 0.03,
  // that is the fourth, at 0.12.
  if (!visible || timer <= refresh_rate) return;
  timer = 0;
  RefreshPanel();
}

void UISlotPanel::OnDestroyed() { slot_panels.Remove(this); }

void UISlotPanel::OnDragStart(Ref<UISlot> slot) {
  onDragStart.Invoke(slot);
  f_开始拖拽();
}

void UISlotPanel::OnDragEnd(Ref<UISlot> slot) {
  onDragEnd.Invoke(slot);
  // The drop follows this on the same release, and must still see the flag.
  L_游戏实例管理器::Instance()->f_延帧执行(f_结束拖拽);
}

void UISlotPanel::f_开始拖拽() { TheUI::m_拖拽 = true; }

void UISlotPanel::f_结束拖拽() { TheUI::m_拖拽 = false; }

void UISlotPanel::Focus() {
  UnfocusAll();
  focused = true;
  // A selection that still names a slot is kept, so focus returns to where it was. Otherwise it
  // takes the first slot's own index, which need not be 0.
  if (!GetSelectSlot() && !slots.empty()) selection_index = slots.front()->index;
}

void UISlotPanel::PressSlot(int index) {
  if (const Ref<UISlot> slot = GetSlot(index)) onPressAccept.Invoke(slot);
}

Ref<UISlot> UISlotPanel::GetSlot(int index) const {
  // Matches the slot's index rather than its position in the list, because the two can differ. A
  // number that no slot has gives null.
  const auto found = std::ranges::find_if(slots, [&](Ref<UISlot> slot) { return slot->index == index; });
  return found == slots.end() ? nullptr : *found;
}

Ref<ItemSlot> UISlotPanel::GetDragSlot() const {
  const auto found = std::ranges::find_if(slots, [](Ref<UISlot> slot) { return slot->IsDrag(); });
  return found == slots.end() ? nullptr : found->As<ItemSlot>();
}

bool UISlotPanel::IsSelectedValid() const {
  const Ref<UISlot> slot = GetSelectSlot();
  return slot && slot->IsVisible();
}

// Not the opposite of IsSelectedValid: when the index names no slot at all, both are false.
bool UISlotPanel::IsSelectedInvisible() const { return GetSelectSlot() && !IsSelectedValid(); }

int UISlotPanel::CountActiveSlots() const {
  // A slot told to hide no longer counts, even though its object stays on until its next frame.
  return static_cast<int>(std::ranges::count_if(slots, [](Ref<UISlot> slot) { return slot->IsShown(); }));
}

void UISlotPanel::HideSlots() {
  for (const Ref<UISlot> slot : slots) slot->Hide();
}

void UISlotPanel::UnselectSlots() {
  for (const Ref<UISlot> slot : slots) slot->UnselectSlot();
}

Ref<UISlot> UISlotPanel::ClampSelection() {
  // Takes the shown slots to have the lowest indices: with three shown the range is 0 to 2, so a
  // selection of 7 becomes 2.
  selection_index = ClampInt(selection_index, 0, CountActiveSlots() - 1);
  return GetSelectSlot();
}

}  // namespace Thornvale
