#pragma once

#include "data/tools/component_single_get.h"

namespace engine::ui {
class CanvasGroup;
class TouchJoystick;
class TouchPad;
}  // namespace engine::ui

namespace Brackfell {
class Player;
}

/// The touch controls: feeds the stick and the look pad to the player, and answers the buttons.
class FPS_MobileControl : public ComponentSingleGet<FPS_MobileControl> {
 public:
  engine::Ref<engine::ui::TouchJoystick> joystick;
  engine::Ref<engine::ui::TouchPad> lookPad;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;  ///< Its own, unless one is given.
  float fadeSpeed = 4;  ///< Share of the remaining way a second, as the controls fade at death and back at a respawn.
  bool sprintButtonHeld = false;

  static void Describe(engine::Type<FPS_MobileControl>& type);

  static engine::Ref<Brackfell::Player> m_player();

  /// Start firing, or stop.
  void f_开始左侧开火(bool bo);
  /// Jump.
  void f_跳跃();
  /// Sprint.
  void f_疾跑(bool bo) { sprintButtonHeld = bo; }
  /// Crouch, or stand up.
  void f_蹲伏(bool bo);
  /// Toggle aiming.
  void f_近瞄();
  /// Take medicine.
  void f_打药();

  /// Open the bag, or close it.
  void f_打开背包(bool bo);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void FadeTo(float target);

  engine::RoutineHandle m_Fader;
};
