/*
 * Fills a parent object with clones of a slot template and reports their events as its own.
 * GenerateSlots clears the earlier slots, makes new ones and hooks each up through Relay, so
 * listeners can subscribe once to the container instead of to slots that come and go. Select moves
 * a single selection among them.
 */
#include "fps/ui/slots/ui_container_interface.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/ui/rect.h"
#include "fps/ui/slots/ui_item_slot_interface.h"

using namespace engine;

namespace Brackfell::UserInterface {

template <class T>
void UI_ContainerInterface<T>::Describe(Type<UI_ContainerInterface>& type) {
  type.Field("m_SlotTemplate", &UI_ContainerInterface::m_SlotTemplate);
  type.Field("m_SlotsParent", &UI_ContainerInterface::m_SlotsParent);
  type.Field("m_DefaultSlotCount", &UI_ContainerInterface::m_DefaultSlotCount);
  type.Field("m_DisableTemplateAfterGen", &UI_ContainerInterface::m_DisableTemplateAfterGen);
}

template <class T>
bool UI_ContainerInterface<T>::GenerateSlots(int count) {
  if (!m_SlotTemplate) {
    Log::Error("No slot template is provided, can't generate any slots.");
    return false;
  }
  if (!m_SlotsParent) Log::Warning("The slots parent is not assigned. Will parent them under this object.");
  const Ref<SceneObject> parent = m_SlotsParent ? m_SlotsParent->Owner() : Owner();
  RemoveSlots(*parent);

  const Ref<SceneObject> original = m_SlotTemplate->Owner();
  const bool was_active = original->IsActiveSelf();
  // Clones are made while the template is active, so that a hidden template still gives active
  // slots. Its state is settled below: an inactive template goes back to inactive, and an active
  // one is turned off if m_DisableTemplateAfterGen is set.
  original->SetActive(true);
  for (int i = 0; i < count; ++i) {
    m_SlotInterfaces.push_back(Instantiate(m_SlotTemplate, parent));
    Relay(m_SlotInterfaces.back());
  }
  ui::Rect::Of(*original)->SetAnchoredPosition(Vec2(0));
  original->SetActive(was_active && !m_DisableTemplateAfterGen);
  return true;
}

template <class T>
void UI_ContainerInterface<T>::RemoveSlots(SceneObject& parent) {
  for (const Ref<T> slot : m_SlotInterfaces) {
    if (!slot) continue;
    slot->Refresh.RemoveListener(this);
    slot->PointerDown.RemoveListener(this);
    slot->PointerUp.RemoveListener(this);
  }
  m_SlotInterfaces.clear();

  // Works back from the last child and stops at the template or at the first child without a T: a
  // template followed by three slots loses those three. Slots placed there by hand go too.
  // Destruction must be immediate, since the loop relies on ChildCount falling.
  while (parent.ChildCount() > 0) {
    const Ref<SceneObject> last = parent.Child(parent.ChildCount() - 1);
    if (last == m_SlotTemplate->Owner() || !last->GetComponent<T>()) return;
    DestroyImmediately(last);
  }
}

template <class T>
void UI_ContainerInterface<T>::Relay(Ref<T> slot) {
  using Sender = Ref<UI_Slot>;
  // The slot is captured because the sender arrives as a plain UI_Slot, while the messages here
  // carry a Ref<T>.
  slot->Refresh.AddListener(this, [this, slot](Sender) { SlotInterfaceRefresh.Send(slot); });
  slot->PointerDown.AddListener(this, [this, slot](Sender, PointerEvent event) { SlotPointerDown.Send(slot, event); });
  slot->PointerUp.AddListener(this, [this, slot](Sender, PointerEvent event) { SlotPointerUp.Send(slot, event); });
  slot->BeginDrag.AddListener(this, [this, slot](PointerEvent event, Sender) { SlotBeginDrag.Send(event, slot); });
  slot->Drag.AddListener(this, [this, slot](PointerEvent event, Sender) { SlotDrag.Send(event, slot); });
  slot->EndDrag.AddListener(this, [this, slot](PointerEvent event, Sender) { SlotEndDrag.Send(event, slot); });
}

template <class T>
void UI_ContainerInterface<T>::Select(int index) {
  if (index >= 0 && index < std::ssize(m_SlotInterfaces)) Select(m_SlotInterfaces[index]);
}

template <class T>
void UI_ContainerInterface<T>::Select(Ref<T> slot) {
  if (slot == m_Selected || std::ranges::count(m_SlotInterfaces, slot) == 0) return;
  if (m_Selected) m_Selected->Deselect();
  m_Selected = slot;
  m_Selected->Select();
}

template <class T>
void UI_ContainerInterface<T>::DeselectAll() {
  for (const Ref<T> slot : m_SlotInterfaces) slot->Deselect();
  // Select ignores the slot held in m_Selected, so without this the same slot could not be
  // selected again.
  m_Selected = nullptr;
}

// The member bodies live in this source file, so a container for another T needs its own line here
// to link.
template class UI_ContainerInterface<UI_Slot>;
template class UI_ContainerInterface<UI_ItemSlotInterface>;

}  // namespace Brackfell::UserInterface
