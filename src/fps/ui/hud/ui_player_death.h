#pragma once

#include "fps/ui/user_interface_behaviour.h"

namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

/// Fades the HUD out when the player dies, and in again at the respawn.
class UI_PlayerDeath : public UserInterfaceBehaviour {
 public:
  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  float m_FadeSpeed = 1;  ///< Share of the remaining way a second.

  static void Describe(engine::Type<UI_PlayerDeath>& type);

 private:
  void OnFirstFrame() override;

  void OnPlayerDeath() { FadeTo(0); }
  void OnPlayerRespawn() { FadeTo(1); }
  void FadeTo(float target);

  engine::RoutineHandle m_CanvasFader;
};

}  // namespace Brackfell::UserInterface
