#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class TouchJoystick;
}

/// A movement pad for layouts that do without the stick of `FPS_MobileControl`.
class FPS_moveControl : public engine::Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<engine::ui::TouchJoystick> simple;
};
