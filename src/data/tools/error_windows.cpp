/*
 * Shows a warning and stops time until the window is closed. `f_警告` activates the object, which
 * leads to `OnEnabled`; deactivating it leads to `OnDisabled`, which releases the sole-window
 * state and restarts time.
 */
#include "data/tools/error_windows.h"

#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "frontend/windows/sole_window.h"
#include "survival/player/player_sur.h"

using namespace engine;

ENGINE_REGISTER(ErrorWindows);

void ErrorWindows::Describe(Type<ErrorWindows>& type) {
  type.Field("content", &ErrorWindows::content).Required();
  type.Method("f_警告", &ErrorWindows::f_警告);
}

void ErrorWindows::Log(const std::string& str) {
  if (const Ref<ErrorWindows> window = Instance()) window->f_警告(str);
}

void ErrorWindows::f_警告(const std::string& str) {
  Owner()->SetActive(true);
  content->text = str;
}

void ErrorWindows::OnEnabled() {
  // The largest index asks for the last place among the siblings.
  Owner()->SetSiblingIndex(std::numeric_limits<int>::max());
  SetSoleWindowShown(true);
  Time::SetScale(0);
  // The sound is placed at the player, so a scene without one shows the warning silently.
  if (PlayerSur::Instance()) AudioPlayObject::Play(AssetManager::m_音效().m_报错弹窗声, PlayerSur::Pos());
}

void ErrorWindows::OnDisabled() {
  SetSoleWindowShown(false);
  Time::SetScale(1);
}
