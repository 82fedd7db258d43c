/*
 * Copies the character's level, status and attributes into text widgets by polling on physics
 * steps. Once a character record is held, a step writes the level badge and rebuilds the table's
 * text if the table is open; f_信息表 refreshes through the same route when it opens the table. The
 * step also compares the selected cell with the one stored in the item info box and refreshes the
 * box when they differ.
 */
#include "survival_ui/character/character_sheet.h"

#include "data/assets/attribute_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_sur.h"
#include "survival_ui/character/item_info_box.h"
#include "survival_ui/crafting/craft_panel.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr float kPercent = 100;

}  // namespace

ENGINE_REGISTER(L_角色头像);

void L_角色头像::Describe(Type<L_角色头像>& type) {
  type.Field("level", &L_角色头像::level).Required();
  type.Field("contentInfo", &L_角色头像::contentInfo).Required();
  type.Field("m_name", &L_角色头像::m_name);
  type.Field("m_信息表", &L_角色头像::m_信息表).Required();
  type.Field("craftPanel", &L_角色头像::craftPanel).Required();
  type.Method("f_信息表", &L_角色头像::f_信息表);
}

void L_角色头像::OnFirstFrame() {
  playerData = PlayerData::Get();
  l_ = GetComponentInChildren<L_物品信息框>(Inactive::kInclude);
  After(0, [this] {
    characterData = playerData->GetPlayerCharacter(0);
    GetComponent<ui::CanvasGroup>()->alpha = 1;
  });
}

void L_角色头像::OnPhysicsStep() {
  // The delayed fetch in OnFirstFrame may not have delivered yet. Without a record the step ends
  // here, because LevelRecord dereferences it.
  if (!characterData) {
    characterData = PlayerCharacterData::Get(0);
    return;
  }
  level->text = std::to_string(LevelRecord().level);
  f_信息表更新();
  if (const auto selected = TheUI::Get()->m_选择格子; selected != l_->m_选择格子) {
    l_->f_信息刷新();
    l_->m_选择格子 = selected;
  }
}

void L_角色头像::f_信息表() {
  const Ref<SceneObject> table = m_信息表->Owner();
  // An open table closes whatever crafting does, since the first operand is then false.
  table->SetActive(!table->IsActiveSelf() && !craftPanel->Owner()->IsActiveSelf());
  f_信息表更新();
}

void L_角色头像::f_信息表更新() {
  if (characterData && m_信息表->Owner()->IsActiveSelf()) contentInfo->text = StatusText() + AttributesText();
}

const PlayerLevelData& L_角色头像::LevelRecord() const {
  return *characterData->GetLevelData(PlayerCharacterAttribute::kPlayerLevel);
}

// Also stores the fresh damage reduction in playerData, so from here that figure is renewed only
// while the table is open.
std::string L_角色头像::StatusText() {
  playerData->m_角色免伤 = playerData->f_当前免伤值();
  const PlayerLevelData& record = LevelRecord();
  // The target belongs to the next level: at level 4 with 30 points and 120 needed for level 5,
  // progress is 0.25 and prints as 25 percent. The casts avoid an integer division, which would
  // give 0.
  const int needed = AssetManager::f_等级反推经验值(record.level + 1);
  const float progress = static_cast<float>(record.xp) / static_cast<float>(needed);
  return fmt::format("\n--角色状态--\n\n等级：{}\n免伤：{}%\n经验：{}%\n({}/{})\n", record.level,
                     TruncateToInt(playerData->m_角色免伤 * kPercent), ToFixed(progress * kPercent, 2),
                     CustomTools::简化数值长度(record.xp), CustomTools::简化数值长度(needed));
}

std::string L_角色头像::AttributesText() const {
  std::string text;
  for (const auto& [attribute, value] : characterData->attributes) {
    const Ref<AttributeData> data = PlayerCharacterAttribute::Instance()->getAttributeDataByType(attribute);
    if (!data) break;
    text += fmt::format("<color=#{0}>{1}</color>：{2}\n ", data->titleColor.ToHexRgba(), EnumName(attribute),
                        TruncateToInt(value));
    // The second heading follows this attribute, so the order of the map decides which attributes
    // stand above it.
    if (attribute == AttributeType::碳水化合物) text += "\n--角色属性--\n\n";
  }
  return text;
}
