#pragma once

#include "engine/scene/component.h"

class MainMenu;

namespace engine::ui {
class Toggle;
}

/// Privacy agreement: the tick box that unlocks the main menu. The answer is remembered between runs.
class L_隐私协议 : public engine::Component {
 public:
  engine::Ref<MainMenu> mainMenu;

  static void Describe(engine::Type<L_隐私协议>& type);

  /// Agreement switch: consent was given or taken back.
  void f_协议开关(bool bo);
  /// Quit the game.
  void f_退出游戏();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  engine::Ref<engine::ui::Toggle> toggle;
};
