#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

class L_地点目标_窗口子目录;

namespace engine::ui {
class Slider;
}

/// Random-event window: the player picks a site and a difficulty, and sets out. Time stands while it is shown.
class L_随机事件窗口 : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_信息栏;       ///< Information area, shown while a site is chosen.
  engine::Ref<L_地点目标_窗口子目录> m_选择;       ///< The chosen site.
  engine::Ref<engine::ui::Text> m_玉米;            ///< Golden corn.
  engine::Ref<engine::ui::Text> m_关卡信息;        ///< About the site.
  engine::Ref<engine::ui::Text> m_关卡难度显示;    ///< Difficulty.
  engine::Ref<engine::ui::Slider> m_关卡强度滑动;  ///< Difficulty slider.
  engine::Ref<engine::ui::Button> m_进入;          ///< Enter button.

  static void Describe(engine::Type<L_随机事件窗口>& type);

  /// Refresh: chooses a site, or none.
  void f_刷新(engine::Ref<L_地点目标_窗口子目录> site = nullptr);
  /// Enter the chosen site.
  void f_进入();
  /// Refresh the difficulty.
  void f_难度刷新(float value);

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;
  void ShowCorn();
};
