#pragma once

#include "survival_ui/items/storage_panel.h"

/// The window of the rewards box. It opens anywhere, and holds the player still while it is open.
class RewardPanel : public Thornvale::StoragePanel {
 public:
  static void Describe(engine::Type<RewardPanel>& type);

  /// Take everything, into the backpack first.
  void f_全部拾取();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  static void SetOpen(bool open);
};
