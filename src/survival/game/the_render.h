#pragma once

#include "engine/scene/component.h"

namespace engine {
class Light;
}

namespace Thornvale {

/// Lights a survival scene for the hour and the weather, and switches off world objects that are far from the view.
class TheRender : public engine::Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Moves each intensity by at most `step` toward that of the hour, times `weather_factor`.
  void UpdateLights(float weather_factor, float step);
  void CullDistantObjects() const;

  engine::Ref<engine::Light> dir_light;
  engine::Quat start_rot;
  float update_timer = 0;  ///< Seconds since the last culling pass.
};

}  // namespace Thornvale
