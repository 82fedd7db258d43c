#pragma once

#include <string>

#include "survival_ui/items/item_slot_panel.h"
#include "survival_ui/kit/player_panel.h"

namespace Thornvale {

/// The window of a chest, and the base of the reward and sell boxes, which replace its enable, disable and physics
/// hooks. It closes on the cancel key, or when the player is out of the chest's reach.
class StoragePanel : public PlayerPanel<StoragePanel, ItemSlotPanel> {
 public:
  engine::Ref<engine::ui::Text> tile;              ///< The title, which whoever shows the panel sets.
  engine::Ref<engine::ui::Button> m_全部转移按钮;  ///< Take-all button; optional.

  static void Describe(engine::Type<StoragePanel>& type);
  static bool IsAnyVisible();

  /// Shows the inventory with that uid, created if it is new, in `max` cells.
  void ShowStorage(engine::Ref<PlayerCharacter> player, const std::string& uid, int max);
  void Hide(bool instant = false) override;
  void RefreshPanel() override;
  const std::string& GetStorageUID() const { return inventory_uid; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void OnCancel(engine::Ref<UISlot> slot);
  void TakeAll();
  void ShowTakeAll(bool shown);

  bool forbids_movement = false;  ///< Opening it forbade movement, so closing it must allow it again.
};

}  // namespace Thornvale
