/*
 * Binds slot widgets to an item container: attaching generates one widget for each container slot
 * and links them by index, after which each widget follows its own slot.
 */
#include "fps/ui/slots/ui_item_container_interface.h"

#include "engine/prelude.h"
#include "fps/core/items/inventory.h"
#include "fps/ui/slots/ui_item_slot_interface.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(UI_ItemContainerInterface);

void UI_ItemContainerInterface::Describe(Type<UI_ItemContainerInterface>& type) {
  type.Base<UI_ContainerInterface>();
  type.Field("m_IsPlayerContainer", &UI_ItemContainerInterface::m_IsPlayerContainer);
  type.Field("m_ContainerName", &UI_ItemContainerInterface::m_ContainerName);
}

Ref<Items::ItemContainer> UI_ItemContainerInterface::ItemContainer() const {
  if (!m_ItemContainer) Log::Error("没有链接项目容器。无法检索到任何！");
  return m_ItemContainer;
}

void UI_ItemContainerInterface::OnAttachment() {
  if (m_IsPlayerContainer) AttachToContainer(PlayerStorage()->GetContainerWithName(m_ContainerName));
}

void UI_ItemContainerInterface::AttachToContainer(Ref<Items::ItemContainer> container) {
  // Without a container or a template this returns before anything is replaced, so the earlier
  // binding stays. Once it passes, SlotInterfaces has Count entries for the loop to index.
  if (!container || !GenerateSlots(container->Count())) return;
  m_ItemContainer = container;
  for (int i = 0; i < container->Count(); ++i) SlotInterfaces()[i]->LinkToSlot(container->Slot(i));
}

void UI_ItemContainerInterface::DetachFromContainer() {
  if (!m_ItemContainer) return;
  // Ends the redrawing on changes; what the widgets last drew stays on show.
  for (const auto slot : SlotInterfaces()) slot->UnlinkFromSlot();
}

}  // namespace Brackfell::UserInterface
