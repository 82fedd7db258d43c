#pragma once

#include "engine/math/gradient.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace Brackfell {

/// Writes the frame rate on its object's label.
class FPSCounter : public engine::Component {
 public:
  float m_RequiredFPS = 60;  ///< The rate at the end of the gradient.
  engine::Gradient m_ColorGradient;

  static void Describe(engine::Type<FPSCounter>& type);

  /// Text refresh: adds the player's health and stamina to the label.
  void f_文本信息更新();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  int m_FpsAccumulator = 0;
  float m_FpsNextPeriod = 0;  ///< Real time.
  int m_CurrentFps = 0;
  engine::Ref<engine::ui::Text> m_Text;
};

}  // namespace Brackfell
