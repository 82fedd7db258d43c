#pragma once

#include <string>

#include "fps/ui/slots/ui_container_interface.h"

namespace Brackfell::Items {
class ItemContainer;
}

namespace Brackfell::UserInterface {

/// Shows an item container, one slot for each of its slots.
class UI_ItemContainerInterface : public UI_ContainerInterface<UI_ItemSlotInterface> {
 public:
  bool m_IsPlayerContainer = true;  ///< Binds itself to the player's container of that name.
  std::string m_ContainerName;

  static void Describe(engine::Type<UI_ItemContainerInterface>& type);

  /// An error if none is bound.
  engine::Ref<Items::ItemContainer> ItemContainer() const;

  void OnAttachment() override;
  void AttachToContainer(engine::Ref<Items::ItemContainer> container);
  void DetachFromContainer();

 private:
  engine::Ref<Items::ItemContainer> m_ItemContainer;
};

}  // namespace Brackfell::UserInterface
