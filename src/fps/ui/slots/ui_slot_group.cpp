/*
 * Keeps one slot of a set selected by listening to their pointer messages. SetSlots moves the
 * listeners from the old set to the new one, and a release leads to SelectSlot, which swaps the
 * selection, moves the frame and tells its own listeners.
 */
#include "fps/ui/slots/ui_slot_group.h"

#include <utility>

#include "engine/prelude.h"
#include "engine/ui/rect.h"
#include "fps/ui/slots/ui_slot.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(UI_SlotGroup);

void UI_SlotGroup::Describe(Type<UI_SlotGroup>& type) {
  type.Field("m_FindChildrenAtStart", &UI_SlotGroup::m_FindChildrenAtStart);
  type.Field("m_SelectFirstChildAtStart", &UI_SlotGroup::m_SelectFirstChildAtStart);
  type.Field("m_SelectionFrame", &UI_SlotGroup::m_SelectionFrame);
}

void UI_SlotGroup::OnFirstFrame() {
  if (m_FindChildrenAtStart) SetSlots(GetComponentsInChildren<UI_Slot>());
  if (m_SelectFirstChildAtStart && !m_Slots.empty()) SelectSlot(m_Slots.front());
}

void UI_SlotGroup::SetSlots(std::vector<Ref<UI_Slot>> slots) {
  // Unhooking first means that a slot present in both sets does not end up with its listeners
  // added twice.
  for (const auto slot : m_Slots) {
    if (!slot) continue;
    slot->PointerDown.RemoveListener(this);
    slot->PointerUp.RemoveListener(this);
  }
  if (const auto selected = std::exchange(m_SelectedSlot, nullptr)) selected->Deselect();
  if (slots.empty()) return;

  m_Slots = std::move(slots);
  for (const auto slot : m_Slots) {
    slot->PointerDown.AddListener(this,
                                  [this](Ref<UI_Slot> pressed, ui::PointerEvent) { m_PointerDownSlot = pressed; });
    slot->PointerUp.AddListener(this, [this](Ref<UI_Slot> released, ui::PointerEvent) { SelectSlot(released); });
  }
}

// The slot must not be null. Choosing the selected slot again deselects and reselects it, and
// sends SlotSelected once more.
void UI_SlotGroup::SelectSlot(Ref<UI_Slot> slot) {
  if (m_SelectedSlot) m_SelectedSlot->Deselect();
  m_SelectedSlot = slot;
  slot->Select();
  if (m_SelectionFrame) {
    m_SelectionFrame->Owner()->SetActive(true);
    m_SelectionFrame->Owner()->SetParent(slot->Owner(), Keep::kLocalPose);
    // Comes after the change of parent, which keeps the frame's old local offset.
    m_SelectionFrame->SetAnchoredPosition(Vec2(0));
  }
  SlotSelected.Send(slot);
}

}  // namespace Brackfell::UserInterface
