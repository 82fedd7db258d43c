#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}

namespace Mirelock {

/// A small bar that follows one character's health.
class HealthBar : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Target;
  engine::Ref<engine::ui::Image> Fill;

  static void Describe(engine::Type<HealthBar>& type);

 private:
  void OnLateFrame() override;
};

}  // namespace Mirelock
