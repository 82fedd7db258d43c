#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

class ShopAsset;
struct RewardInfo;

/// Supply-shop window: four offers, each of which fills the rewards box in return for an advertisement.
class L_补给商店窗口 : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> m_材料获取;  ///< Get materials.
  engine::Ref<engine::ui::Button> m_食物获取;  ///< Get food.
  engine::Ref<engine::ui::Button> m_药剂获取;  ///< Get potions.
  engine::Ref<engine::ui::Button> m_弹药获取;  ///< Get ammunition.

  static void Describe(engine::Type<L_补给商店窗口>& type);

  /// What those four buttons do.
  void f_材料获取();
  void f_食物获取();
  void f_药剂获取();
  void f_弹药获取();

 private:
  using Draw = std::vector<RewardInfo> (ShopAsset::*)(int) const;

  void OnFirstFrame() override;
  void OnEnabled() override;
  void Offer(Draw draw, const std::string& prompt);
  static void Pay(Draw draw);
};
