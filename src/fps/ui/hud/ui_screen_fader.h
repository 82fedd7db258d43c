#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

/// Covers the screen when a scene begins and when the player dies, and clears it again.
class UI_ScreenFader : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> m_Image;
  float m_FadeSpeed = 0.3F;  ///< Alpha a second at first; every second of a fade adds as much again.
  float m_FadePause = 1;     ///< Seconds before clearing.

  static void Describe(engine::Type<UI_ScreenFader>& type);

  void FadeScreen(float targetAlpha) { StartFade(targetAlpha, 0); }
  static engine::Color MoveTowardsAlpha(engine::Color color, float targetAlpha, float maxStep);

 private:
  void OnFirstFrame() override;

  void On_Death() { FadeScreen(1); }
  void On_Respawn() { StartFade(0, m_FadePause); }
  void StartFade(float target, float pause);
  engine::Routine Fade(float target, float pause);

  float m_CurrentFadeSpeed = 1;
};

}  // namespace Brackfell::UserInterface
