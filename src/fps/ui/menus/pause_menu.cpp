/*
 * Stops and resumes the game, leads out of the scene, and ties two sliders to stored look
 * settings. The saved preferences are loaded into the settings asset first; a frame later each
 * slider takes its value from the asset, and from then on writes changes to both. Pausing goes
 * through TogglePause, which keeps the player's Pause activity, the time scale, the panels and the
 * cursor together.
 */
#include "fps/ui/menus/pause_menu.h"

#include "data/settings/asset_manager.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "fps/core/entity/game_manager.h"
#include "fps/core/entity/player.h"
#include "fps/ui/hud/ui_player_interaction.h"
#include "fps/ui/kit/gui_utils.h"
#include "fps/ui/kit/panel.h"
#include "fps/ui/ui_manager.h"
#include "scenes/combat/arena.h"
#include "scenes/scene_load.h"

using namespace engine;

namespace Brackfell::UserInterface {

namespace {

constexpr int kFramesBeforeLeaving = 3;

/// A preference, its copy in the settings asset, and the range of its slider.
struct LookSetting {
  // Saved values are found under this string, so renaming it makes Load return the fallback.
  const char* key;
  // A pointer to member, so the constants below need no AssetManager when they are built; Current
  // looks up the instance at each use.
  float AssetManager::*copy;
  float fallback;
  float min;
  float max;

  float& Current() const { return (*AssetManager::Instance()).*copy; }
  void Load() const { Current() = Preferences::GetFloat(key, fallback); }
};

constexpr LookSetting kSensitivity{"视角灵敏度", &AssetManager::m_视角灵敏度, 3, 1, 10};
constexpr LookSetting kSmoothness{"视角平滑度", &AssetManager::m_视角平滑度, 50, 10, 100};

/// Listens last, so that nothing is stored until the player moves the slider.
void Connect(ui::Slider& slider, LookSetting setting) {
  const auto label = slider.GetComponentInChildren<ui::Text>();
  slider.SetRange(setting.min, setting.max);
  slider.SetValue(setting.Current());
  // Filled in by hand, because the listener that updates the label is not added yet.
  label->text = ToText(slider.Value());
  slider.onChanged.Add(&slider, [label, setting](float value) {
    setting.Current() = value;
    label->text = ToText(value);
    Preferences::SetFloat(setting.key, value);
  });
}

Player& CurrentPlayer() { return *GameManager::Instance()->CurrentPlayer(); }

}  // namespace

ENGINE_REGISTER(PauseMenu);

void PauseMenu::Describe(Type<PauseMenu>& type) {
  type.Field("m_视角灵敏度控制", &PauseMenu::m_视角灵敏度控制).Required();
  type.Field("m_视角平滑度", &PauseMenu::m_视角平滑度).Required();
  type.Field("m_Panel", &PauseMenu::m_Panel).Required();
  type.Field("m_MapSelectionPanel", &PauseMenu::m_MapSelectionPanel);
  type.Field("m_UseKeyToPause", &PauseMenu::m_UseKeyToPause);
  type.Field("m_PauseKey", &PauseMenu::m_PauseKey);
  type.Method("TogglePause", &PauseMenu::TogglePause);
  type.Method("暂停", &PauseMenu::暂停);
  type.Method("LoadScene", &PauseMenu::LoadScene);
  type.Method("ToggleMapSelection", &PauseMenu::ToggleMapSelection);
  type.Method("Quit", &PauseMenu::Quit);
}

void PauseMenu::OnFirstFrame() {
  kSensitivity.Load();
  kSmoothness.Load();
  GUIUtils::SetCursorFree(false);
  StartRoutine(SetUpSliders());
}

Routine PauseMenu::SetUpSliders() {
  co_await NextFrame();
  Connect(*m_视角灵敏度控制, kSensitivity);
  Connect(*m_视角平滑度, kSmoothness);
}

void PauseMenu::OnFrame() {
  if (Input::KeyDown(m_PauseKey)) 暂停();
}

void PauseMenu::暂停() {
  if (m_UseKeyToPause) TogglePause(!CurrentPlayer().Pause.Active());
}

void PauseMenu::TogglePause(bool enable) {
  Player& player = CurrentPlayer();
  if (enable) {
    // Has to be read before SetCursorFree below frees the cursor for the pause itself. If the
    // player is dead and the cursor was already free, resuming leaves it free.
    death_freed_cursor = player.Health.Get() <= 0 && !Screen::CursorLocked();
    player.Pause.ForceStart();
  } else {
    player.Pause.ForceStop();
    if (m_MapSelectionPanel) m_MapSelectionPanel->TryShow(false);
  }
  Time::SetScale(enable ? 0 : 1);
  m_Panel->TryShow(enable);
  GUIUtils::SetCursorFree(enable || death_freed_cursor);
  UIManager::Instance->f_屏蔽(enable);
  UIManager::Instance->uI_PlayerInteraction->Owner()->SetActive(!enable);
}

void PauseMenu::LoadScene(int index) {
  // Resuming first ends Pause and puts the time scale back to 1 before the next game starts.
  TogglePause(false);
  GameManager::Instance()->StartGame(index);
}

void PauseMenu::ToggleMapSelection() {
  if (m_MapSelectionPanel) m_MapSelectionPanel->TryShow(!m_MapSelectionPanel->IsVisible());
}

void PauseMenu::Quit() {
  // Without a scene instance the player is sent to the shelter, as from a scene that is not an
  // arena.
  const auto scene = FPS_Scene::Instance();
  if (scene && scene->m_场景信息.m_类型 == SceneType::竞技场) {
    F_竞技场::Instance()->f_结算();
  } else {
    StartRoutine(ReturnToShelter());
  }
}

Routine PauseMenu::ReturnToShelter() {
  // Counts frames rather than seconds, so the wait also ends while a pause holds the time scale at
  // 0.
  for (int frame = 0; frame < kFramesBeforeLeaving; ++frame) co_await NextFrame();
  SceneLoad::SceneLoading(AssetManager::Instance()->m_主要生存场景, "返回避难所", SceneLoad::kUsualSeconds);
}

}  // namespace Brackfell::UserInterface
