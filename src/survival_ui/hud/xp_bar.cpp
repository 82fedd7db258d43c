/*
 * Each frame it spans the gauge from the XP required for the present level to that of the next,
 * and sets it to the player's XP.
 */
#include "survival_ui/hud/xp_bar.h"

#include <algorithm>

#include "data/assets/level_data.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival_ui/hud/progress_bar.h"
#include "survival_ui/kit/player_panel.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(XPBar);

void XPBar::Describe(Type<XPBar>& type) {
  type.Field("level_id", &XPBar::level_id);
  type.Field("level_txt", &XPBar::level_txt);
}

void XPBar::OnCreated() {
  parent_ui = HudAbove(*this);
  bar = GetComponent<ProgressBar>();
}

void XPBar::OnFrame() {
  const Ref<PlayerCharacter> player = PlayerOf(parent_ui);
  if (!player) return;
  const int level = player->Attributes()->GetLevel(level_id);
  const int xp = player->Attributes()->GetXP(level_id);
  const Ref<LevelData> current = LevelData::GetLevel(level_id, level);
  const Ref<LevelData> next = LevelData::GetLevel(level_id, level + 1);
  // Lowered to the XP if that is below the level's own requirement, so the value stays within the
  // range.
  bar->SetMin(current ? std::min(xp, current->xp_required) : 0);
  // With levels at 100 and 250, 175 XP fills half the bar. At the last level the XP itself is the
  // top.
  bar->SetMax(next ? std::max(xp, next->xp_required) : xp);
  bar->SetValue(xp);
  if (level_txt) level_txt->text = "Level " + std::to_string(level);
}

}  // namespace Thornvale
