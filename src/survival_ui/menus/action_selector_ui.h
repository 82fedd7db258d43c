#pragma once

#include "survival_ui/kit/player_panel.h"
#include "survival_ui/menus/action_menu.h"

namespace Thornvale {

/// The menu of the selected item's actions, which pops up at its cell.
class ActionSelectorUI : public HudPanel<ActionSelectorUI, ActionMenu> {
 public:
  using HudPanel::Show;
  void Show(engine::Ref<ItemSlot> cell);
  void OnClickAction(engine::Ref<SAction> action) override;

 private:
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnAccept(engine::Ref<UISlot> button) override;
  void OnCancel(engine::Ref<UISlot> button) override;

  engine::Ref<ItemSlot> slot;
  engine::Ref<UISlotPanel> prev_panel;  ///< It had the focus before this menu took it.
};

}  // namespace Thornvale
