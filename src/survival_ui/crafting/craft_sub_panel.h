#pragma once

#include "survival_ui/kit/player_panel.h"
#include "survival_ui/kit/ui_slot_panel.h"

namespace Thornvale {

class GroupData;

/// The recipes of the chosen category. Its slots are `ItemSlot`s.
class CraftSubPanel : public HudPanel<CraftSubPanel, UISlotPanel> {
 public:
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::Animator> animator;  ///< Optional.

  static void Describe(engine::Type<CraftSubPanel>& type);

  void ShowCategory(engine::Ref<GroupData> group);
  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void ShowAnim(bool shown);
  /// Lists the recipes again, as after one has been learnt.
  void RefreshCraftPanel();
  void RefreshPanel() override;
  void CancelSelection();
  engine::Ref<GroupData> GetCurrentCategory() const { return current_category; }

 private:
  void OnFirstFrame() override;
  void OnClick(engine::Ref<UISlot> slot);
  void OnAccept(engine::Ref<UISlot> slot);
  void OnCancel(engine::Ref<UISlot> slot);
  bool IsPlayerBuilding() const;

  engine::Ref<GroupData> current_category;
  engine::Ref<UISlot> prev_slot;  ///< The recipe that key navigation opened last.
};

}  // namespace Thornvale
