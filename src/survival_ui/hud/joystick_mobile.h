#pragma once

#include "data/tools/component_single_get.h"
#include "engine/scene/instances.h"
#include "survival_ui/widgets.h"

namespace Thornvale {

/// Turns a press and drag on the game view into a direction to walk in. Lengths are shares of the screen's height.
class JoystickMobile : public ComponentSingleGet<JoystickMobile> {
 public:
  int joystick_id = 0;
  float sensitivity = 0.08f;    ///< The drag that gives full deflection.
  float threshold = 0.02f;      ///< A shorter drag is no movement.
  float range = 0.1f;           ///< How near a press must land to grab it.
  bool fixed_position = false;  ///< Otherwise every press moves it under the finger.
  engine::Ref<engine::ui::Rect> pin;

  static void Describe(engine::Type<JoystickMobile>& type);
  static engine::Ref<JoystickMobile> Get() { return instance; }
  static engine::Ref<JoystickMobile> Get(int id);

  /// The present press has gone beyond the threshold.
  bool IsActive() const { return joystick_active; }
  bool IsVisible() const { return joystick_active || fixed_position; }
  /// Its centre, in pixels.
  engine::Vec2 GetPosition() const { return joystick_pos; }
  /// x right and y up, at most 1 long.
  engine::Vec2 GetDir() const { return joystick_dir; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void Grab();
  void Release();
  void Deflect();
  void Draw();

  engine::Ref<engine::ui::CanvasGroup> canvas;
  engine::Ref<engine::ui::Rect> rect;
  bool joystick_active = false;
  bool joystick_down = false;  ///< The present press holds it.
  engine::Vec2 joystick_pos{0, 0};
  engine::Vec2 joystick_dir{0, 0};

  static inline engine::Ref<JoystickMobile> instance;
  static inline engine::Instances<JoystickMobile> joysticks;
};

}  // namespace Thornvale
