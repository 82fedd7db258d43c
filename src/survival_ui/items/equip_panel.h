#pragma once

#include <vector>

#include "survival_ui/items/item_slot_panel.h"
#include "survival_ui/kit/player_panel.h"

namespace Thornvale {

/// What the player wears, in cells that float around the figure. It is authored inactive, since it shows itself as soon
/// as it finds its player.
class EquipPanel : public PlayerPanel<EquipPanel, ItemSlotPanel> {
 public:
  /// What one cell stands for.
  struct EquipSlotSet {
    EquipSlot equipSlot = EquipSlot::None;
    engine::Ref<engine::ui::Sprite> icon;

    static void Describe(engine::Type<EquipSlotSet>& type);
  };

  std::vector<EquipSlotSet> equipSlotSets;  ///< In the order of the cells.

  static void Describe(engine::Type<EquipPanel>& type);
  static engine::Ref<EquipPanel> Instance();

  /// Opens it, or closes it if it is open.
  void Open();
  /// Fold away the equipment bar.
  void f_收起装备栏();
  /// Assign automatically: gives each cell the slot and the icon of its `equipSlotSets` entry.
  void 自动赋值();
  /// Follow: eases towards the point half way between the player and the camera.
  void f_界面跟随();

  void InitPanel() override;
  void RefreshPanel() override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisabled() override;
  void KeepScreenSize();

  bool m_初始化 = false;  ///< Initialised: it has been opened before.
};

}  // namespace Thornvale
