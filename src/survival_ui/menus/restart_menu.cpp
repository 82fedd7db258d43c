/*
 * Loads the last save or begins a new game, in both cases only after the screen has faded out.
 */
#include "survival_ui/menus/restart_menu.h"

#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "survival/game/the_game.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

void RestartMenu::Describe(Type<RestartMenu>& type) {
  type.Base<UISlotPanel>();
  type.Method("OnClickLoad", &RestartMenu::OnClickLoad);
  type.Method("OnClickNew", &RestartMenu::OnClickNew);
}

void RestartMenu::OnClickLoad() {
  if (PlayerData::HasLastSave()) {
    // The lambda captures nothing, so it does not depend on this menu when it runs later.
    TheUI::Get()->AfterFadeOut([] { TheGame::Load(); });
  } else {
    OnClickNew();
  }
}

void RestartMenu::OnClickNew() {
  TheUI::Get()->AfterFadeOut([] { TheGame::NewGame(); });
}

}  // namespace Thornvale
