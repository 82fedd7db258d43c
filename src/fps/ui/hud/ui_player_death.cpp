/*
 * Turns the player's death and respawn events into fades of one canvas group, towards 0 and 1.
 * Both go through FadeTo, which keeps the handle of the latest fade.
 */
#include "fps/ui/hud/ui_player_death.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "fps/core/entity/player.h"
#include "fps/ui/hud/canvas_fade.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(UI_PlayerDeath);

void UI_PlayerDeath::Describe(Type<UI_PlayerDeath>& type) {
  type.Field("m_CanvasGroup", &UI_PlayerDeath::m_CanvasGroup).Required();
  type.Field("m_FadeSpeed", &UI_PlayerDeath::m_FadeSpeed);
}

void UI_PlayerDeath::OnFirstFrame() {
  Player()->Death.AddListener(this, &UI_PlayerDeath::OnPlayerDeath);
  Player()->Respawn.AddListener(this, &UI_PlayerDeath::OnPlayerRespawn);
}

void UI_PlayerDeath::FadeTo(float target) {
  // Without this, a respawn during the death fade would leave two routines pulling the group
  // opposite ways.
  StopRoutine(m_CanvasFader);
  m_CanvasFader = StartRoutine(FadeCanvasGroup(m_CanvasGroup, target, m_FadeSpeed));
}

}  // namespace Brackfell::UserInterface
