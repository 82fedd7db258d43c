/*
 * Frees the cursor when the scene starts, and offers other code access to the settings asset, a
 * delayed call and a switch for the character's movement.
 */
#include "frontend/services/game_instance_manager.h"

#include "data/settings/asset_manager.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "survival/controls/player_controls.h"
#include "survival_ui/hud/joystick_mobile.h"
#include "survival_ui/the_ui.h"

using namespace engine;

ENGINE_REGISTER(L_游戏实例管理器);

Ref<AssetManager> L_游戏实例管理器::assetManager() { return AssetManager::Instance(); }

void L_游戏实例管理器::OnFirstFrame() {
  Screen::SetCursorLocked(false);
  Screen::SetCursorVisible(true);
}

void L_游戏实例管理器::f_延帧执行(std::function<void()> action) { After(0, std::move(action)); }

void L_游戏实例管理器::f_禁止角色移动(bool bo) {
  // The flag is set even in a scene that has neither keys nor joystick. After two calls with true,
  // a single false gives the controls back.
  Thornvale::TheUI::m_禁止移动 = bo;
  if (const auto keys = Thornvale::PlayerControls::Instance()) keys->Owner()->SetActive(!bo);
  if (const auto joystick = Thornvale::JoystickMobile::Instance()) joystick->Owner()->SetActive(!bo);
}
