#pragma once

#include <vector>

#include "survival_ui/kit/player_panel.h"
#include "survival_ui/kit/ui_slot_panel.h"

namespace Thornvale {

class CraftStation;
class GroupData;

/// The bar of crafting categories: the player's own, or those of the station that the player stands at. Its slots are
/// `CategorySlot`s.
class CraftPanel : public HudPanel<CraftPanel, UISlotPanel> {
 public:
  engine::Ref<engine::Animator> animator;                  ///< Optional.
  std::vector<engine::Ref<GroupData>> default_categories;  ///< The groups that its slots were authored with.

  static void Describe(engine::Type<CraftPanel>& type);
  static engine::Ref<CraftPanel> Instance() { return instance; }

  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void RefreshPanel() override;
  void RefreshCategories();
  /// Fold away the crafting bar, at once.
  void f_收起制造栏();

  void CancelSelection();
  void CancelSubSelection();
  /// The index of the chosen category, or -1.
  int GetSelected() const { return selected_slot; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;

  void OnClick(engine::Ref<UISlot> slot);
  void OnAccept(engine::Ref<UISlot> slot);
  void OnCancel(engine::Ref<UISlot> slot);
  void Animate();
  bool WantsFocus() const;
  void OpenFocusedCategory();

  engine::Ref<CraftStation> current_staton;
  engine::Ref<UISlot> prev_slot;  ///< The category that key navigation opened last.
  int selected_slot = -1;

  static inline engine::Ref<CraftPanel> instance;
};

}  // namespace Thornvale
