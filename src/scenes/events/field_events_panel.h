#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

class FieldEventLattice;

namespace Thornvale {
class ItemData;
struct EventBaseData;
}  // namespace Thornvale

/// The gate's window: the five coming attacks, what the chosen one holds, and the ways to meet or be rid of it.
class FieldEventsPanel : public engine::Component {
 public:
  engine::Ref<FieldEventLattice> latticeTemplate;  ///< The first child of the list, and hidden.
  engine::Ref<engine::ui::Button> m_刷新按钮;      ///< Refresh button.
  engine::Ref<engine::ui::Button> m_探索按钮;      ///< Explore button; content binds it.
  engine::Ref<engine::ui::Button> m_阻击按钮;      ///< Ambush button.
  engine::Ref<engine::SceneObject> m_刷新玉米;     ///< The refresh button's mark of an advertisement.
  engine::Ref<engine::ui::Image> m_指定奖励物品;   ///< Extra reward: child 0 is its icon, child 1/0 its caption.
  engine::Ref<engine::ui::Text> m_怪物潮文本;      ///< The waves.
  engine::Ref<engine::ui::Text> m_信息标题;        ///< Title.
  engine::Ref<engine::ui::Text> m_怪物强度;        ///< Difficulty.
  engine::Ref<engine::ui::Text> m_怪物平均血量;    ///< Average health.
  engine::Ref<engine::ui::Text> m_怪物平均攻击;    ///< Average attack.
  engine::Ref<engine::ui::Text> m_怪物平均等级;    ///< Average level.
  engine::Ref<engine::ui::Text> m_怪物数量;        ///< Number of enemies.
  engine::Ref<engine::ui::Text> m_预计战利品;      ///< Expected loot, as a value.
  engine::Ref<engine::ui::Image> m_怪物图标;       ///< Monster icon, as authored.
  static inline engine::Ref<FieldEventsPanel> Instance;

  static void Describe(engine::Type<FieldEventsPanel>& type);

  /// Refresh: replaces the chosen event, for an advertisement.
  void f_刷新();
  /// Ambush: sets out to fight the chosen event.
  void f_阻击();
  /// Refresh everything: rebuilds the rows.
  void f_全局刷新();
  /// Refresh the highlight: marks the chosen row and describes its event.
  void f_刷新点亮();
  /// Update the information about the chosen event.
  void f_信息更新();

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void ReplaceChosenEvent();
  void ShowExtraReward(engine::Ref<Thornvale::ItemData> item);
  /// Null unless the save has such an entry and the table knows it.
  static std::shared_ptr<Thornvale::EventBaseData> ChosenEntry();
};
