/*
 * Lets the player pick a damage reduction and starts a game with it. The slider's listener keeps
 * the choice in a static field and updates the label; creating writes the choice into new player
 * data and then loads the survival scene.
 */
#include "frontend/menu/new_game_panel.h"

#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/scene_load.h"

using namespace engine;
using Thornvale::PlayerData;

ENGINE_REGISTER(NewGamePanel);

void NewGamePanel::Describe(Type<NewGamePanel>& type) {
  type.Field("m_取消按钮", &NewGamePanel::m_取消按钮).Required();
  type.Field("m_创建按钮", &NewGamePanel::m_创建按钮).Required();
  type.Field("m_角色免伤", &NewGamePanel::m_角色免伤).Required();
  type.Field("m_角色免伤文本", &NewGamePanel::m_角色免伤文本).Required();
}

void NewGamePanel::OnFirstFrame() {
  m_创建按钮->onClick.Add(this, &NewGamePanel::f_创建新游戏);
  m_取消按钮->onClick.Add(this, &NewGamePanel::f_取消创建);
  m_角色免伤->onChanged.Add(this, &NewGamePanel::f_设置角色免伤);
  m_角色免伤->SetRange(0, PlayerData::kMaxDamageReduction);
  // Invoked by hand, so that the label and the stored choice match the slider before the player
  // moves it.
  m_角色免伤->onChanged.Invoke(m_角色免伤->Value());
}

void NewGamePanel::f_设置角色免伤(float value) {
  _角色免伤 = value;
  // The fraction is cut off, not rounded: 0.256 shows as 25%.
  m_角色免伤文本->text = fmt::format("角色免伤：{}%", TruncateToInt(value * 100));
}

void NewGamePanel::f_创建新游戏() {
  // The static field is public and outlives the panel, so the slider's range is enforced again
  // here.
  _角色免伤 = Clamp(_角色免伤, 0, PlayerData::kMaxDamageReduction);
  PlayerData::NewGame()->m_角色免伤 = _角色免伤;
  SceneLoad::SceneLoading(AssetManager::Instance()->m_主要生存场景, "加载", SceneLoad::kUsualSeconds);
}

void NewGamePanel::f_取消创建() {
  const Ref<AssetManager> settings = AssetManager::Instance();
  Scene::Load(PlayerData::isData() ? settings->m_主要生存场景 : settings->m_主菜单场景);
}
