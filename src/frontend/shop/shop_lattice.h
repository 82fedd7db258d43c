#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {
class ItemData;
}

/// One offer in the shop's window, with the button that buys it.
class ShopLattice : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_名称;  ///< Name and quantity.
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> iconBG;
  engine::Ref<engine::ui::Text> m_类型预制件;  ///< Template of a type line.
  engine::Ref<engine::ui::Text> m_属性预制件;  ///< Template of a stat line.
  engine::Ref<engine::ui::Button> m_售价按钮;  ///< Price button; its first child shows the price.
  engine::Ref<Thornvale::ItemData> itemData;
  int count = 0;

  static void Describe(engine::Type<ShopLattice>& type);

  /// Refresh: shows this offer.
  void f_刷新(engine::Ref<Thornvale::ItemData> item, int quantity);

 private:
  int Price() const;
  void Buy();
  void Deliver() const;
};
