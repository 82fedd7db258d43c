#pragma once

#include "survival_ui/items/item_slot_panel.h"
#include "survival_ui/kit/player_panel.h"

namespace Thornvale {

/// The bar of what the player carries. The number keys act on its first ten cells.
class InventoryPanel : public PlayerPanel<InventoryPanel, ItemSlotPanel> {
 public:
  void InitPanel() override;

 private:
  void OnCreated() override;
  void OnPressShortcut(engine::Ref<UISlot> slot);
};

}  // namespace Thornvale
