/*
 * Draws one item slot as an icon and a stack count, and redraws it when that slot changes.
 * LinkToSlot starts this by listening to the slot; a change runs DoRefresh, which draws first and
 * then sends Refresh, so its listeners find the widget up to date. A press takes another path,
 * from the pointer event to the hotbar above.
 */
#include "fps/ui/slots/ui_item_slot_interface.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/item_info.h"
#include "fps/core/items/item_slot.h"
#include "fps/ui/slots/ui_hotbar.h"
#include "fps/ui/slots/ui_item_container_interface.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(UI_ItemSlotInterface);

void UI_ItemSlotInterface::Describe(Type<UI_ItemSlotInterface>& type) {
  type.Base<UI_Slot>();
  type.Field("m_Icon", &UI_ItemSlotInterface::m_Icon).Required();
  type.Field("m_Stack", &UI_ItemSlotInterface::m_Stack);
  type.Field("m_NormalStackColor", &UI_ItemSlotInterface::m_NormalStackColor);
  type.Field("m_HighlightStackColor", &UI_ItemSlotInterface::m_HighlightStackColor);
}

void UI_ItemSlotInterface::OnCreated() {
  UI_Slot::OnCreated();
  OnPointerDownEvent.Add(this, &UI_ItemSlotInterface::SelectInHotbar);
  Parent = GetComponentInParent<UI_ItemContainerInterface>();
  StateChanged.AddListener(this, &UI_ItemSlotInterface::OnStateChanged);
}

void UI_ItemSlotInterface::OnDestroyed() {
  UI_Slot::OnDestroyed();
  // The item slot may outlive this widget, and its listener holds `this`, so it has to be removed
  // here.
  UnlinkFromSlot();
}

Ref<Items::ItemSlot> UI_ItemSlotInterface::ItemSlot() const {
  if (!m_ItemSlot) Log::Error("No item slot is linked to this interface.");
  return m_ItemSlot;
}

std::shared_ptr<Items::Item> UI_ItemSlotInterface::Item() const { return m_ItemSlot ? m_ItemSlot->Item() : nullptr; }

void UI_ItemSlotInterface::LinkToSlot(Ref<Items::ItemSlot> itemSlot) {
  // Dropping the old listener first keeps the widget from following two slots at once.
  UnlinkFromSlot();
  m_ItemSlot = itemSlot;
  m_ItemSlot->Changed.AddListener(this, [this](Ref<Items::ItemSlot>, Items::SlotChangeType) { DoRefresh(); });
  DoRefresh();
}

void UI_ItemSlotInterface::UnlinkFromSlot() {
  if (m_ItemSlot) m_ItemSlot->Changed.RemoveListener(this);
}

void UI_ItemSlotInterface::DoRefresh() {
  // The temporary shared_ptr lives until this call ends, so the raw pointer is valid throughout
  // Draw, which must not keep it.
  Draw(Item().get());
  Refresh.Send(this);
}

void UI_ItemSlotInterface::Draw(const Items::Item* item) {
  m_Icon->SetEnabled(item != nullptr);
  if (item) m_Icon->sprite = item->Info()->Icon();
  if (!m_Stack) return;
  const int size = item ? item->CurrentStackSize() : 0;
  // A single item shows no number: a size of 1 hides the text, and 30 shows x30.
  m_Stack->SetEnabled(size > 1);
  m_Stack->text = fmt::format("x{0}", size);
}

Ref<ui::Rect> UI_ItemSlotInterface::GetItemUI(const Items::Item& item, float alpha) {
  const auto copy = Instantiate(Ref(this));
  copy->SetEnabled(false);
  if (copy->_Graphic) copy->_Graphic->SetEnabled(false);
  // Calls Draw rather than DoRefresh, because the item is the caller's choice and no Refresh
  // should go out for a copy.
  copy->Draw(&item);
  const auto group = copy->Owner()->AddComponent<ui::CanvasGroup>();
  group->alpha = alpha;
  group->interactable = false;
  return ui::Rect::Of(*copy->Owner());
}

void UI_ItemSlotInterface::OnStateChanged(State state) {
  if (m_Stack) m_Stack->color = state == State::Normal ? m_NormalStackColor : m_HighlightStackColor;
}

void UI_ItemSlotInterface::SelectInHotbar() {
  if (Brackfell::Player::m_禁用装备切换) return;
  // The place among the siblings serves as the container index, so the slots must stand in
  // container order from the first child on: the third one selects 2.
  if (const auto hotbar = GetComponentInParent<UI_Hotbar>()) hotbar->Select(Owner()->SiblingIndex());
}

}  // namespace Brackfell::UserInterface
