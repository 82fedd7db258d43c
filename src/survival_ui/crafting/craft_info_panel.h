#pragma once

#include <vector>

#include "survival_ui/kit/player_panel.h"
#include "survival_ui/kit/ui_panel.h"

namespace Thornvale {

class CraftData;
class ItemSlot;

/// The sheet of the chosen recipe: what it makes, what it costs, what is lacking, and the button that starts it.
class CraftInfoPanel : public HudPanel<CraftInfoPanel, UIPanel> {
 public:
  engine::Ref<ItemSlot> slot;  ///< The product.
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> m_消耗精力;  ///< Energy cost.
  engine::Ref<engine::ui::Text> desc;
  engine::Ref<engine::ui::Button> craft_btn;
  std::vector<engine::Ref<ItemSlot>> craft_slots;  ///< The cost lines; costs beyond them are not shown.

  static void Describe(engine::Type<CraftInfoPanel>& type);

  void ShowData(engine::Ref<CraftData> item);
  void Hide(bool instant = false) override;
  void RefreshPanel();
  void SlowUpdate();
  void OnClickCraft();
  engine::Ref<CraftData> GetData() const { return data; }

 private:
  void OnFrame() override;

  engine::Ref<CraftData> data;
  float update_timer = 0;  ///< Seconds.
};

}  // namespace Thornvale
