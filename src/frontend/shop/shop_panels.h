#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

class ShopLattice;

/// The shop's window: its offers, the player's money, and the two ways to refresh.
class ShopPanels : public engine::Component {
 public:
  engine::Ref<ShopLattice> latticeTemplate;        ///< The first child of the row of offers, and hidden.
  engine::Ref<engine::ui::Button> m_广告刷新按钮;  ///< Refresh for an advertisement.
  engine::Ref<engine::ui::Button> m_免费刷新按钮;  ///< Refresh for free.
  engine::Ref<engine::ui::Text> m_免费刷新时间;    ///< Time until that is possible.
  engine::Ref<engine::ui::Text> m_金币;            ///< Gold.
  engine::Ref<engine::ui::Text> m_金玉米;          ///< Golden corn.

  static void Describe(engine::Type<ShopPanels>& type);

  /// Refresh: rebuilds the cells from the save's offers.
  void f_刷新();

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnPhysicsStep() override;
};
