#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

/// Keeps one object active by day and another by night: lamps, fireflies, the sounds of the hour. Both are optional.
class DayNightSwitch : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> by_day;
  engine::Ref<engine::SceneObject> by_night;

  static void Describe(engine::Type<DayNightSwitch>& type);

 private:
  void OnFrame() override;
};

}  // namespace Thornvale
