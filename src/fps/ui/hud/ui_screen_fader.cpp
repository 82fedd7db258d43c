/*
 * Fades the alpha of one image to cover or uncover the view. The first frame starts it opaque and
 * clears it after a pause; death covers it without a pause, and a respawn clears it like the
 * start. All fades go through StartFade, so one runs at a time.
 */
#include "fps/ui/hud/ui_screen_fader.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "fps/core/entity/game_manager.h"
#include "fps/core/entity/player.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(UI_ScreenFader);

void UI_ScreenFader::Describe(Type<UI_ScreenFader>& type) {
  type.Field("m_Image", &UI_ScreenFader::m_Image).Required();
  type.Field("m_FadeSpeed", &UI_ScreenFader::m_FadeSpeed);
  type.Field("m_FadePause", &UI_ScreenFader::m_FadePause);
  type.Method("FadeScreen", &UI_ScreenFader::FadeScreen);
}

Color UI_ScreenFader::MoveTowardsAlpha(Color color, float targetAlpha, float maxStep) {
  return color.WithAlpha(MoveTowards(color.a, targetAlpha, maxStep));
}

void UI_ScreenFader::OnFirstFrame() {
  Player& player = *GameManager::Instance()->CurrentPlayer();
  player.Death.AddListener(this, &UI_ScreenFader::On_Death);
  player.Respawn.AddListener(this, &UI_ScreenFader::On_Respawn);
  m_Image->color.a = 1;
  StartFade(0, m_FadePause);
}

void UI_ScreenFader::StartFade(float target, float pause) {
  // A fade still running would pull the alpha towards its own target and might never let the new
  // one finish.
  StopAllRoutines();
  StartRoutine(Fade(target, pause));
}

Routine UI_ScreenFader::Fade(float target, float pause) {
  m_CurrentFadeSpeed = 1;
  co_await Seconds(pause);
  while (m_Image->color.a != target) {
    // The multiplier starts at 1 and grows by 1 a second, so at a speed of 0.3 a full fade takes
    // about 1.8 seconds after the pause.
    m_Image->color = MoveTowardsAlpha(m_Image->color, target, Time::Delta() * m_FadeSpeed * m_CurrentFadeSpeed);
    m_CurrentFadeSpeed += Time::Delta();
    co_await NextFrame();
  }
}

}  // namespace Brackfell::UserInterface
