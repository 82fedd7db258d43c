#pragma once

#include <string>

#include "survival_ui/items/item_slot_panel.h"
#include "survival_ui/kit/player_panel.h"

namespace Thornvale {

/// The contents of the backpack, shown for as long as one is worn.
class BagPanel : public PlayerPanel<BagPanel, ItemSlotPanel> {
 public:
  engine::Ref<engine::ui::Button> m_全部转移按钮;  ///< Transfer-all button.

  static void Describe(engine::Type<BagPanel>& type);
  static engine::Ref<BagPanel> Instance();

  void ShowBag(engine::Ref<PlayerCharacter> player, const std::string& uid, int max);
  void HideBag();
  /// Move the whole bag into the storage that is open.
  void f_背包全部转移();
  /// Show the transfer button, or hide it.
  void f_显示转移按钮(bool bo);
  const std::string& GetStorageUID() const { return inventory_uid; }

 private:
  void OnCreated() override;
};

}  // namespace Thornvale
