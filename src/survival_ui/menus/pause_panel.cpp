/*
 * Decides whether the game may be saved now, and switches the sound from the pause menu.
 * OnClickSave saves only after TrySave agrees, which looks at the coming attack, then at sleep,
 * then at the conditions through Passes. The sound has no flag of its own: the icon and the toggle
 * both work from master_volume in the save.
 */
#include "survival_ui/menus/pause_panel.h"

#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/tools/error_windows.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "scenes/events/attack_warning.h"
#include "scenes/scene_load.h"
#include "survival/game/the_audio.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"

using namespace engine;

void L_存档条件::Describe(Type<L_存档条件>& type) {
  type.Field("m_属性类型", &L_存档条件::m_属性类型);
  type.Field("m_存档最低标准", &L_存档条件::m_存档最低标准);
}

namespace Thornvale {

namespace {

constexpr float kLeastAudibleVolume = 0.1f;
constexpr float kSecondsToMenu = 2;

bool IsSoundOn() { return PlayerData::Get()->master_volume > kLeastAudibleVolume; }

/// Tells the player why, and answers false.
bool Refuse(const std::string& reason) {
  ErrorWindows::Log(reason);
  return false;
}

bool Passes(const L_存档条件& condition, const PlayerCharacterAttribute& attributes) {
  const AttributeType type = condition.m_属性类型;
  if (!attributes.getAttributeDataByType(type)) return false;
  const float share = PlayerCharacterData::Get(0)->GetAttributeValue(type) / attributes.GetAttributeMax(type);
  // A value of 4 out of 50 is a share of 0.08, which a standard of 0.1 refuses with "10%" in the
  // message. A share equal to the standard passes.
  if (share < condition.m_存档最低标准) {
    const int percent = TruncateToInt(condition.m_存档最低标准 * 100);
    return Refuse(fmt::format("角色的{}低于{}%时不能存档！", EnumName(type), percent));
  }
  return Time::Scale() != 0 || Refuse("游戏世界时间静止时不可以存档。");
}

}  // namespace

ENGINE_REGISTER(PausePanel);

void PausePanel::Describe(Type<PausePanel>& type) {
  type.Base<RestartMenu>();
  type.Field("speaker_btn", &PausePanel::speaker_btn);
  type.Field("speaker_on", &PausePanel::speaker_on);
  type.Field("speaker_off", &PausePanel::speaker_off);
  type.Field("m_存档条件", &PausePanel::m_存档条件);
  type.Method("OnClickSave", &PausePanel::OnClickSave);
  type.Method("OnClickMusicToggle", &PausePanel::OnClickMusicToggle);
  type.Method("f_返回菜单", &PausePanel::f_返回菜单);
}

void PausePanel::OnCreated() {
  RestartMenu::OnCreated();
  instance = this;
}

void PausePanel::OnFrame() {
  RestartMenu::OnFrame();
  if (speaker_btn) speaker_btn->sprite = IsSoundOn() ? speaker_on : speaker_off;
}

void PausePanel::OnClickSave() {
  if (TrySave()) TheGame::Get()->Save();
}

bool PausePanel::TrySave() const {
  if (L_碉堡怪物来袭提示::m_怪物即将来袭) return Refuse("怪物来袭时间小于 3 小时，不能保存！");
  const Ref<PlayerCharacter> player = PlayerCharacter::Instance();
  if (player->is_sleep) return Refuse("角色在睡眠状态下无法存档！");
  // all_of stops at the first condition that fails, so one click does not bring up a message for
  // each of them.
  return std::ranges::all_of(m_存档条件,
                             [&](const auto& condition) { return Passes(condition, *player->Attributes()); });
}

void PausePanel::OnClickMusicToggle() {
  // The earlier level is not kept: 0.5 goes to 0 and then to 1. A volume of 0.05 counts as off, so
  // the next click makes it 1.
  PlayerData::Get()->master_volume = IsSoundOn() ? 0 : 1;
  TheAudio::Get()->RefreshVolume();
}

void PausePanel::f_返回菜单() { SceneLoad::SceneLoading("主菜单", "返回菜单", kSecondsToMenu); }

}  // namespace Thornvale
