/*
 * Checks what loading derives from data rows, and what items, bonuses, levels and the player's
 * record then answer. Rows come either from YAML that WriteRow puts under resources/test, which a
 * test must write before it loads `test`, or from AddItemRow, which hands back the item at once.
 * An error that a test provokes is announced with ExpectError before the call that reports it.
 */
#include "data/actions/a_action.h"
#include "data/actions/m_action.h"
#include "data/assets/bonus_effect_data.h"
#include "data/assets/level_data.h"
#include "data/items/group_data.h"
#include "data/save/player_character_data.h"
#include "data/settings/asset_manager.h"
#include "engine/platform/platform.h"
#include "support/item_rows.h"

namespace Thornvale {
namespace {

using namespace engine;
using support::AddItemRow;
using testing::SizeIs;

// Doubled braces are fmt's escapes: "ore" with "m_价值: 10" becomes `{class: ItemData, m_价值: 10}` in
// resources/test/ore.yaml.
void WriteRow(std::string_view path, std::string_view kind, std::string_view fields) {
  support::WriteContent(fmt::format("resources/test/{}.yaml", path), fmt::format("{{class: {}, {}}}", kind, fields));
}

TEST(ItemData, LoadingDerivesTierValueEnergyAndDurability) {
  struct Case {
    const char* name;
    const char* fields;
    int level, value, energy;
    float durability;
  };
  // A level of 9 is cut to 5 and an energy of 50 to 20, as `plain` shows. Equipment takes its tier
  // from the numeral that ends its name, so axeII is of tier 2 in spite of `level: 5`. The energy
  // of the four pieces of equipment is 2 * (tier - 1), such as 6 for coatIV.
  const Case cases[] = {
      {"plain", "level: 9, m_打造消耗精力: 50", 5, 2, 20, 0},
      {"ore", "m_价值: 10", 1, 10, 1, 0},
      {"axeII", "level: 5, type: Equipment, weapon_type: 近战武器", 2, 2, 2, 900},
      {"coatIV", "type: Equipment", 4, 2, 6, 300},
      {"grenadeV", "type: Equipment, weapon_type: 投掷武器", 5, 2, 8, 1},
      {"kitIII", "type: Equipment, m_定义类型: {m_急救包: true}", 3, 2, 4, 15},
      // Sorted before its ingredients, whose own values must be derived first.
      {"alloy", "craft_items: [[test/ore, 3], [test/plain, 1]], craft_quantity: 2", 1, 22, 1, 0},
      {"unlisted", "m_价值: 30, craft_quantity: 0", 1, 30, 1, 0},
  };
  for (const Case& row : cases) WriteRow(row.name, "ItemData", row.fields);
  ItemData::Load("test");

  for (const Case& row : cases) {
    const Ref<ItemData> item = ItemData::Get(row.name);
    EXPECT_EQ(std::tie(item->level, item->m_价值, item->m_打造消耗精力, item->durability),
              std::tie(row.level, row.value, row.energy, row.durability))
        << row.name;
  }
}

// The second row is reported as an error and still stands in the full list, but a lookup by id
// gives the first.
TEST(ItemData, OfTwoRowsWithOneIdTheFirstIsFound) {
  support::ExpectError("有两个项目具有此ID: twintwin");
  const auto first = AddItemRow("twin");
  AddItemRow("twin");

  EXPECT_EQ(ItemData::Get("twin"), first);
  EXPECT_THAT(ItemData::GetAll(), SizeIs(2));
}

// A half goes to the even neighbour: 12.5 gives 12 and 37.5 gives 38. Both fractions are exact in
// binary, so these are true halves.
TEST(ItemData, DurabilityPercentIsClampedAndRoundsHalvesToEven) {
  const auto item = AddItemRow("tool", "durability: 1");
  for (const auto& [left, percent] : {std::pair(-1.f, 0), {0.125f, 12}, {0.375f, 38}, {3.f, 100}}) {
    EXPECT_EQ(item->GetDurabilityPercent(left), percent);
  }
}

TEST(ItemData, ARecipeSumsItsLinesAndIsFreeInTheTestModeExceptOnAPhone) {
  const auto wood = AddItemRow("wood");
  const auto wall = AddItemRow("wall");
  wall->craft_items = {{wood, 2}, {wood, 3}};
  EXPECT_EQ(wall->GetCraftCost().craft_items.Get(wood), 5);

  AssetManager::Instance()->m_开发者模式 = true;
  EXPECT_TRUE(wall->GetCraftCost().craft_items.empty());
  // The mode stays on while the platform changes, so the phone alone brings the cost back.
  Platform::SetKind(PlatformKind::Android);
  EXPECT_FALSE(wall->GetCraftCost().craft_items.empty());
}

TEST(ItemData, FindsTheFirstActionThatFits) {
  struct Refusing : AAction {
    bool CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot>) override { return false; }
  } refusing;
  AAction willing;
  MAction with_water;
  MAction with_anything;
  with_water.merge_target = Content::Load<GroupData>("groups/水");
  const auto water = AddItemRow("water", "groups: [groups/水]");
  const auto flour = AddItemRow("flour");
  // A null entry and an action that refuses must both be passed over. An MAction with a group as
  // its target takes members of that group, so flour falls through to the one without a target,
  // though it stands last.
  flour->actions = {nullptr, &refusing, &with_water, &willing, &with_anything};

  EXPECT_EQ(flour->FindMergeAction(water), &with_water);
  EXPECT_EQ(flour->FindMergeAction(flour), &with_anything);
  EXPECT_FALSE(flour->FindMergeAction(Ref<ItemData>()));
  EXPECT_EQ(flour->FindAutoAction({}, {}), &willing);
}

// A number after the space wins over the written value, so "warm 25" gives 25. Without a number
// the written 1 stays.
TEST(BonusEffectData, TakesItsValueFromItsName) {
  WriteRow("warm 25", "BonusEffectData", "value: 1");
  WriteRow("warm", "BonusEffectData", "value: 1");
  WriteRow("warm socks", "BonusEffectData", "value: 1");
  support::ExpectError("whole number");

  EXPECT_EQ(Content::Load<BonusEffectData>("test/warm 25")->value, 25);
  EXPECT_EQ(Content::Load<BonusEffectData>("test/warm")->value, 1);
  EXPECT_EQ(Content::Load<BonusEffectData>("test/warm socks")->value, 1);
}

TEST(Levels, ATrackStopsAtItsHighestRowAndGivesOnlyThatRowsBonus) {
  WriteRow("track 1", "LevelData", "id: track");
  WriteRow("track 2", "LevelData", "id: track, xp_required: 100, unlock_bonuses: [[敏捷, 1]]");
  WriteRow("track 3", "LevelData", "id: track, xp_required: 500, unlock_bonuses: [[敏捷, 2], [敏捷, 9, groups/水]]");
  LevelData::Load("test");
  for (const auto& [xp, level] : {std::pair(99, 1), {100, 2}, {500, 3}, {10000, 3}}) {
    EXPECT_EQ(LevelData::GetLevelByXP("track", xp)->level, level);
  }
  EXPECT_FALSE(LevelData::GetLevelByXP("other", 0));

  PlayerCharacterData player;
  // Five gains on a track of three rows end at row 3 with its 500 XP. The bonus is 2 because row
  // 2's 1 is not added, and the 9 bound to groups/水 does not count when no group is asked for.
  for (int i = 0; i < 5; ++i) player.GainLevel("track");
  EXPECT_EQ(player.GetLevelData("track")->level, 3);
  EXPECT_EQ(player.GetXP("track"), 500);
  EXPECT_EQ(player.GetLevelBonusValue(BonusType::敏捷), 2);
}

// Level n begins at 100 times the sum of the squares below n: level 3 at 100 * (1 + 4) = 500,
// level 4 at 100 * (1 + 4 + 9) = 1400. Negative XP is level 0, and a negative level needs 0 XP.
TEST(Levels, FollowTheSumsOfSquares) {
  PlayerCharacterData player;
  for (const auto& [xp, level] : {std::pair(-1, 0), {0, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 3}, {3000, 5}}) {
    player.SetXP("track", xp);
    EXPECT_EQ(player.GetLevel("track"), level) << xp;
  }
  EXPECT_EQ(AssetManager::f_等级反推经验值(4), 1400);
  EXPECT_EQ(AssetManager::f_等级反推经验值(-3), 0);
}

// The bonus's value comes before its duration. 9 for an equal time is turned away, while 1 for a
// longer time wins although it is weaker: durations are compared, not values.
TEST(PlayerCharacterData, OnlyALongerBonusReplacesTheRunningOne) {
  PlayerCharacterData player;
  player.AddTimedBonus(BonusType::抗寒, 5, 3);
  player.AddTimedBonus(BonusType::抗寒, 9, 3);
  EXPECT_EQ(player.GetTotalTimedBonus(BonusType::抗寒), 5);
  player.AddTimedBonus(BonusType::抗寒, 1, 4);
  EXPECT_EQ(player.GetTotalTimedBonus(BonusType::抗寒), 1);
}

}  // namespace
}  // namespace Thornvale
