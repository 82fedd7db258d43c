#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

/// The new-game screen, where the player chooses how much damage to be spared.
class NewGamePanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> m_取消按钮;    ///< Cancel button.
  engine::Ref<engine::ui::Button> m_创建按钮;    ///< Create button.
  engine::Ref<engine::ui::Slider> m_角色免伤;    ///< Damage reduction.
  engine::Ref<engine::ui::Text> m_角色免伤文本;  ///< Its label.
  static inline float _角色免伤 = 0;             ///< The chosen damage reduction.

  static void Describe(engine::Type<NewGamePanel>& type);

  /// Create a new game. The old file stays until the first save.
  void f_创建新游戏();
  /// Cancel creating: back to the saved game if there is one, else to the menu.
  void f_取消创建();
  /// Set the damage reduction.
  void f_设置角色免伤(float value);

 private:
  void OnFirstFrame() override;
};
