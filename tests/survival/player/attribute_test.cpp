/*
 * Checks how the player's needs, health, temperature and levels change over game time and under
 * bonuses. A test changes attribute rows, level rows or bonuses in place, lets the game run with
 * Step or PassHours, and then reads the outcome through Value or the attributes component. Two
 * roads to the saved record matter here: calls on the component, and direct writes to the record
 * that the component must notice later. Expected figures are mostly derived from the rows
 * themselves, so that retuning the data does not break them.
 */
#include "data/assets/attribute_data.h"
#include "data/assets/level_data.h"
#include "data/items/group_data.h"
#include "frontend/messages/message_log.h"
#include "kit/survival_screen.h"
#include "survival/player/player_character_heat.h"
#include "survival/player/player_fixture.h"
#include "survival/player/player_sur.h"
#include "world/stations/heat_source.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using PlayerAttributes = PlayerTest;
using enum AttributeType;

/// How many of the system messages so far say that.
long LinesWith(const std::string& words) {
  return std::ranges::count_if(L_消息记录::strLisyt,
                               [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

TEST_F(PlayerAttributes, EmptyNeedsSlowDownAndThenKill) {
  const float speed = player->GetMoveSpeed();
  for (const AttributeType need : {饱食, 水分}) attributes->SetAttribute(need, 0);
  attributes->GetAttribute(饱食)->deplete_move_mult = 0.5F;
  // The two multipliers compound: 0.5 times 0.8 is the 0.4 expected below, where taking only the
  // worse one would give 0.5.
  attributes->GetAttribute(水分)->deplete_move_mult = 0.8F;
  Step();
  EXPECT_FLOAT_EQ(player->GetMoveSpeed(), speed * 0.4F);
  EXPECT_TRUE(attributes->IsDepletingHP());

  // Health is set low so that one hour of depletion is enough to use it up.
  attributes->SetAttribute(生命, 10);
  PassHours(1);
  EXPECT_TRUE(player->IsDead());
}

TEST_F(PlayerAttributes, RatesAndRegenerationFollowTheGameClock) {
  // The bonus is added to the hourly rate of water alone, so two hours are worth 10 points more
  // than the row's own rate gives, while food keeps to its row.
  GiveBonus(BonusType::水分恢复, 5);
  const float food = Value(饱食);
  const float water = Value(水分);
  PassHours(2);
  EXPECT_NEAR(Value(饱食), food + 2 * attributes->GetAttribute(饱食)->value_per_hour, 0.2);
  EXPECT_NEAR(Value(水分), water + 2 * (attributes->GetAttribute(水分)->value_per_hour + 5), 0.2);
}

TEST_F(PlayerAttributes, HealthAboveOneHundredSurvivesALoad) {
  attributes->GainXP("PlayerLevel", 3000);
  attributes->SetAttribute(生命, 999);
  const float full = Value(生命);
  // With a maximum of 100 or less, a load that cut health back to 100 would go unnoticed, so the
  // raised maximum is checked first.
  ASSERT_GT(full, 100);
  Enter();
  EXPECT_FLOAT_EQ(Value(生命), full);
}

TEST_F(PlayerAttributes, HealthWrittenAboveItsMaximumComesDownToItOnArrival) {
  attributes->GainXP("PlayerLevel", 100);
  const float most = attributes->GetAttributeMax(生命);
  ASSERT_GT(most, 100);
  // A fight's settlement writes the record as it stands, unclamped.
  ASSERT_TRUE(PlayerSur::f_设置角色属性值(生命, most + 40));
  // The 40 points of excess are still in the record here; entering is what must cut them off.
  Enter();
  EXPECT_FLOAT_EQ(Value(生命), most);
}

TEST_F(PlayerAttributes, EveryLevelPassedUnlocksItsRecipesByEitherRoad) {
  for (int level = 2; level <= 5; ++level) {
    // One distinct recipe per level lets the checks below tell exactly which levels were passed.
    LevelData::GetLevel("fishing", level)->unlock_craft = {AddItemRow(fmt::format("prize{}", level))};
  }
  int gained = 0;
  attributes->onGainLevel.Add(attributes.Get(), [&] { ++gained; });
  const auto record = player->SaveData();

  attributes->GainXP("fishing", 500);
  // A single gain of 500 points passes levels 2 and 3, and the event has to come once per level,
  // not once per call.
  EXPECT_EQ(gained, 2);
  EXPECT_TRUE(record->IsIDUnlocked("prize2") && record->IsIDUnlocked("prize3"));
  EXPECT_FALSE(record->IsIDUnlocked("prize4"));

  // As a fight does it, and to beyond the last row.
  record->GainXP("fishing", 50000);
  // Reading the level from the record before the player has stepped must not make the step miss
  // the levels passed in between.
  record->GetLevel("fishing");
  Step(2);
  EXPECT_TRUE(record->IsIDUnlocked("prize4") && record->IsIDUnlocked("prize5"));
  attributes->GainXP("fishing", 1);
  EXPECT_GT(attributes->GetLevel("fishing"), 5);
}

TEST_F(PlayerAttributes, ALevelGainedNamesTheRecipesItTeachesThatWereNotKnown) {
  constexpr const char* kTrack = PlayerCharacterAttribute::kPlayerLevel;
  const auto row = [&](int level) { return LevelData::GetLevel(kTrack, level); };
  row(2)->unlock_craft = {AddItemRow("弓"), AddItemRow("箭")};
  // Five recipes are too many to list: the message expected below names the first two and gives
  // the total.
  row(3)->unlock_craft = {AddItemRow("甲一"), AddItemRow("甲二"), AddItemRow("甲三"), AddItemRow("甲四"),
                          AddItemRow("甲五")};
  // Level 4 teaches only what level 2 already taught, so its message must announce the level and
  // no recipe.
  row(4)->unlock_craft = {row(2)->unlock_craft[0]};
  WaitForInterface();
  Driver game;

  attributes->GainXP(kTrack, 100);
  game.WaitForText("升到2级！");
  game.WaitForText("学会了制作：弓、箭");
  // Gains accumulate: totals of 100, 500 and 1400 points reach levels 2, 3 and 4 in turn.
  attributes->GainXP(kTrack, 400);
  game.WaitForText("升到3级！");
  game.WaitForText("学会了制作：甲一、甲二等5种");
  // Earlier lines stay in the log, so silence is proved by a count that does not grow.
  const auto lessons = LinesWith("学会了制作");
  attributes->GainXP(kTrack, 900);
  game.WaitForText("升到4级！");
  EXPECT_EQ(LinesWith("学会了制作"), lessons) << "a recipe known already is no news";

  const auto levels = LinesWith("升到");
  attributes->GainXP("fishing", 100);
  Step(2);
  EXPECT_EQ(LinesWith("升到"), levels) << "the fishing track has no name to announce";
}

TEST_F(PlayerAttributes, BonusesAddUpByTarget) {
  const auto trees = Content::Load<GroupData>("groups/树木");
  AddItemRow("charm", "equip_bonus: [{type: 力量, value: 1}, {type: 力量, value: 2, target: groups/树木}]");
  Wear(EquipSlot::配件, "charm");
  GiveBonus(BonusType::力量, 4);
  // The amounts 1, 2, 4, 8 and 16 are powers of two, so a wrong total shows which source slipped
  // in. This aura, 3 away with a range of 3.5, reaches the player; the next one, 4 away, does not.
  Build("{position: [3, 0, 0], components: {BonusAura: {range: 3.5, effect: {type: 力量, value: 8}}}}");
  Build("{position: [4, 0, 0], components: {BonusAura: {range: 3.5, effect: {type: 力量, value: 16}}}}");

  // Without a target, 1 from the charm, 4 from the bonus and 8 from the near aura count. Asked for
  // the trees alone, only the charm's 2 does, and the combined total is 15.
  EXPECT_EQ(attributes->GetBonusEffectTotalSingle(BonusType::力量), 13);
  EXPECT_EQ(attributes->GetBonusEffectTotalSingle(BonusType::力量, trees), 2);
  EXPECT_EQ(attributes->GetBonusEffectTotal(BonusType::力量, {trees}), 15);
  Step(2);
  EXPECT_EQ(Value(力量), attributes->GetAttribute(力量)->start_value + 13);
}

TEST_F(PlayerAttributes, TemperatureSettlesAtTheMeanOfTheAirAndTheFiresThatBurn) {
  PlayerCharacterHeat::Get()->m_一天温度曲线 = Curve::Constant(10);
  PlayerCharacterHeat::Get()->m_四季温度曲线 = Curve::Constant(0);
  const auto fire = Build<HeatSource>("components: {HeatSource: {heat: 40}}");
  // Six away, this fire is too far to count. The near one gives (10 + 40) / 2 = 25, while
  // including this one would give about 47.
  Build("{position: [6, 0, 0], components: {HeatSource: {heat: 90}}}");
  PassHours(1);
  EXPECT_NEAR(Value(温度), 25, 0.5);
  fire->SetEnabled(false);
  PassHours(3);
  EXPECT_NEAR(Value(温度), 10, 0.5);
}

TEST_F(PlayerAttributes, ResistanceSlowsOnlyCoolingAndTheColdHurtsFromJustAboveItsThreshold) {
  const auto heat = PlayerCharacterHeat::Get();
  heat->cold_resist = 0;
  heat->damage_hp_loss = -20;
  heat->m_四季温度曲线 = Curve::Constant(0);
  attributes->GetAttribute(严寒抵抗)->start_value = 4;
  // Per game hour, of the attribute `changed`, with the air at `air` and the body starting at `body`.
  const auto rate = [&](AttributeType changed, float air, float body) {
    // Short spells keep the body far from the temperature it is heading for: warming at 25 an hour
    // from 20 gets only to about 25 of the 36, so the rate has not yet tailed off.
    heat->m_一天温度曲线 = Curve::Constant(air);
    attributes->SetAttribute(温度, body);
    attributes->SetAttribute(生命, 50);
    const float before = Value(changed);
    const float start = PlayerData::Get()->GetTotalTime();
    PassHours(0.2F);
    // Dividing by the time that really passed keeps whole steps overshooting the 0.2 hours from
    // skewing the rate.
    return (Value(changed) - before) / (PlayerData::Get()->GetTotalTime() - start);
  };
  EXPECT_NEAR(rate(温度, 36, 20), 25, 0.5);
  EXPECT_NEAR(rate(温度, 0, 30), -5, 0.1) << "divided by the resistance of 4, plus 1";
  EXPECT_NEAR(rate(温度, 20.08F, 20), 0, 0.001) << "too small a difference";
  // Air and body are equal in both runs, so the temperature stays put. Subtracting the two rates
  // cancels whatever else changes health and leaves only the cold's 20 an hour, which applies at
  // 5.005 but no longer at 5.02.
  EXPECT_NEAR(rate(生命, 5.005F, 5.005F) - rate(生命, 5.02F, 5.02F), -20, 0.5);

  EXPECT_EQ(Value(严寒抵抗), 4);
  GiveBonus(BonusType::抗寒, 40);
  Step(2);
  // 4 plus 40 would be 44; the attribute stops at its maximum of 30.
  EXPECT_EQ(Value(严寒抵抗), 30);
}

TEST_F(PlayerAttributes, AShippedNightHurtsTheBareAndSparesTheWarmlyDressed) {
  const auto health_after_night = [&] {
    // The clock is set back so that both nights cover the same hours, from 16:00 to 6:00 the next
    // morning.
    PlayerData::Get()->day = 0;
    PlayerData::Get()->day_time = 16;
    for (const AttributeType type : {生命, 饱食, 水分}) attributes->ResetAttribute(type);
    attributes->SetAttribute(温度, 22);
    PassHours(14);
    return Value(生命);
  };
  EXPECT_THAT(health_after_night(), testing::AllOf(testing::Gt(50), testing::Lt(80)));
  GiveBonus(BonusType::抗寒, 3);
  EXPECT_EQ(health_after_night(), 100);
}

}  // namespace
}  // namespace Thornvale
