/*
 * Holds the rows of all level tracks in one shared table and finds a row by level or by
 * experience. Both searches fall back on the track's highest row, and the search by experience
 * relies on that fallback for the top level.
 */
#include "data/assets/level_data.h"

#include "data/items/craft_data.h"
#include "data/items/group_data.h"
#include "data/tools/asset_name.h"
#include "engine/content/content.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(LevelData);

void LevelUnlockBonus::Describe(Type<LevelUnlockBonus>& type) {
  type.Field("bonus", &LevelUnlockBonus::bonus);
  type.Field("bonus_value", &LevelUnlockBonus::bonus_value);
  type.Field("target_group", &LevelUnlockBonus::target_group);
}

void LevelData::Describe(Type<LevelData>& type) {
  type.Field("id", &LevelData::id);
  type.Field("level", &LevelData::level);
  type.Field("xp_required", &LevelData::xp_required);
  type.Field("unlock_bonuses", &LevelData::unlock_bonuses);
  type.Field("unlock_craft", &LevelData::unlock_craft);
}

// A number in the asset's name overrides the authored level, which stays only when the name has
// none.
void LevelData::OnLoaded() { level = NumberInName(*this).value_or(level); }

void LevelData::Load(const std::string& folder) { level_data = Content::LoadAll<LevelData>(folder); }

Ref<LevelData> LevelData::GetLevel(const std::string& id, int level) {
  for (const Ref<LevelData> row : level_data) {
    if (row->level == level && row->id == id) return row;
  }
  return GetMaxLevel(id);
}

Ref<LevelData> LevelData::GetLevelByXP(const std::string& id, int xp) {
  for (const Ref<LevelData> row : level_data) {
    // A level runs from its own threshold up to, but not including, the next one's: with
    // thresholds 0, 100 and 250, 120 experience gives the second row. On the top row GetLevel
    // returns that same row, so the range is empty and the fallback below supplies it.
    if (row->id == id && row->xp_required <= xp && xp < GetLevel(id, row->level + 1)->xp_required) return row;
  }
  return GetMaxLevel(id);
}

Ref<LevelData> LevelData::GetMaxLevel(const std::string& id) {
  Ref<LevelData> highest;
  for (const Ref<LevelData> row : level_data) {
    // The strict comparison keeps the earlier of two rows with the same level.
    if (row->id == id && (!highest || row->level > highest->level)) highest = row;
  }
  return highest;
}

}  // namespace Thornvale
