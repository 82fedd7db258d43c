#pragma once

#include "data/tools/component_single_get.h"
#include "survival_ui/widgets.h"

namespace Thornvale {
class CraftPanel;
class ItemData;
class ItemSlot;
struct InventoryItemData;
}  // namespace Thornvale

/// Item info box: the figures of the selected stack. Lines that do not apply are switched off.
class L_物品信息框 : public ComponentSingleGet<L_物品信息框> {
 public:
  engine::Ref<Thornvale::ItemSlot> m_选择格子;         ///< Selected cell, as the character sheet last saw it.
  engine::Ref<engine::ui::Image> m_图标;               ///< Icon.
  engine::Ref<engine::ui::Image> m_背景;               ///< Background of the tier.
  engine::Ref<engine::ui::Rect> m_名称;                ///< Name: child 0 is its plate, child 1 its text.
  engine::Ref<engine::ui::Rect> m_价值;                ///< Value: child 0 is its text.
  engine::Ref<engine::ui::Text> m_品阶;                ///< Tier.
  engine::Ref<engine::ui::Text> m_耐久;                ///< Durability.
  engine::Ref<engine::ui::Text> m_弹药;                ///< Ammunition.
  engine::Ref<engine::ui::Text> m_弹药类型;            ///< Ammunition type.
  engine::Ref<engine::ui::Text> m_数量;                ///< Quantity.
  engine::Ref<engine::ui::Text> m_穿戴;                ///< Where it is worn.
  engine::Ref<engine::ui::Text> m_伤害;                ///< Damage.
  engine::Ref<engine::ui::Text> m_穿透;                ///< Penetration.
  engine::Ref<engine::ui::Text> m_背包;                ///< Bag space.
  engine::Ref<engine::ui::ScrollView> m_装备效果列表;  ///< Equipment bonuses; its first text is the row to copy.
  engine::Ref<engine::ui::Text> m_生命;                ///< Health.
  engine::Ref<engine::ui::Text> m_精神;                ///< Spirit.
  engine::Ref<engine::ui::Text> m_饱食;                ///< Satiety.
  engine::Ref<engine::ui::Text> m_水分;                ///< Water.
  engine::Ref<Thornvale::CraftPanel> craftPanel;

  static void Describe(engine::Type<L_物品信息框>& type);

  /// Refresh the information, or hide the box if nothing is selected. While crafting is open it stays as it is.
  void f_信息刷新();

 private:
  void OnPhysicsStep() override;

  void ShowName(const Thornvale::ItemData& item);
  void ShowAmmunition(const Thornvale::ItemData& item, const Thornvale::InventoryItemData& stack);
  void ShowFigures(const Thornvale::ItemData& item, const Thornvale::InventoryItemData& stack);
  void ShowBonuses(const Thornvale::ItemData& item);
  void ShowFoodValues(const Thornvale::ItemData& item);
};
