/*
 * Checks the rules of fights at a site: the size of enemy groups, the choice and delivery of the
 * arena's reward, loot in hard explorations, and the text at the top left. Most tests load a
 * shipped scene, set its score or counters directly, and read the result without fighting. The
 * parameterised test at the end loads the five combat scenes in turn and tries their spawn points.
 */
#include "scenes/combat/site_fight.h"

#include <set>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/navigation/navigation.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "fps/core/entity/player.h"
#include "fps/core/interaction/equipment_pickup.h"
#include "fps/core/items/item.h"
#include "kit/first_person.h"
#include "scenes/combat/arena.h"
#include "scenes/combat/exploration.h"
#include "scenes/combat/left_top_info.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

namespace {

using namespace engine;
using namespace support;
using namespace Thornvale;

TEST(SiteFight, GroupsGrowWithTheScore) {
  struct Band {
    int score, least_count, most_count, least_level, most_level;
  };
  // The columns are the score, the least and most enemies, and the least and most level. A score
  // of 20 gives 2 to 4 enemies of levels 15 to 19.
  for (const Band band : {Band{0, 1, 1, 1, 1},
                          {5, 2, 2, 1, 5},
                          {6, 2, 3, 3, 5},
                          {20, 2, 4, 15, 19},
                          {50, 3, 4, 40, 49},
                          {120, 3, 5, 79, 98}}) {
    std::set<int> counts;
    std::set<int> levels;
    // The sizes are random, so many draws are needed before both ends of each range turn up. The
    // test compares the extremes exactly: a range that is too narrow fails like one that is too
    // wide.
    for (int i = 0; i < 400; ++i) {
      const SiteFight::GroupSize size = SiteFight::f_目标生成信息(band.score);
      counts.insert(size.count);
      levels.insert(size.level);
    }
    // The sets are sorted, so their first and last elements are the least and the most drawn.
    EXPECT_THAT((std::vector{*counts.begin(), *counts.rbegin(), *levels.begin(), *levels.rbegin()}),
                testing::ElementsAre(band.least_count, band.most_count, band.least_level, band.most_level))
        << band.score;
  }
}

TEST(SiteFight, TheRewardIsTheCheapestItemAboveTheScoreAndNeverTheTopOneByChance) {
  LoadScene("竞技场");
  const Ref<F_竞技场> arena = F_竞技场::Instance();
  const auto prizes = arena->m_奖励品列表;
  arena->刷新();
  EXPECT_EQ(arena->m_奖励品列表, prizes) << "they are authored cheapest first";

  // A score of 10 earns nothing, while the next test gets a reward at 11.
  arena->m_预计奖励 = 10;
  EXPECT_FALSE(arena->f_计算奖励());
  // A score equal to the cheapest prize's value yields the second prize, so the value has to be
  // strictly above the score.
  arena->m_预计奖励 = prizes[0]->m_价值;
  EXPECT_EQ(arena->f_计算奖励()->item_id, prizes[1]->id);

  // No prize is worth more than this score, so the choice falls to chance. The hundred draws have
  // to show four different items, and never the dearest.
  arena->m_预计奖励 = prizes.back()->m_价值;
  std::set<std::string> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(arena->f_计算奖励()->item_id);
  EXPECT_EQ(drawn.size(), 4);
  EXPECT_FALSE(drawn.contains(prizes.back()->id));
}

TEST(SiteFight, AnArenaRewardThatFindsTheBoxFullGoesToTheBag) {
  LoadScene("竞技场");
  const Ref<F_竞技场> arena = F_竞技场::Instance();
  // The box is filled until it refuses, and the bag is emptied, so the bag is the one place where
  // the reward can go.
  const auto box = InventoryData::Get(InventoryType::Rewards, PlayerSur::kRewardsUid);
  while (box->AddItem("石斧", 1) != InventoryData::kNoSlot) continue;
  const auto bag = InventoryData::Get(InventoryType::Inventory, 0);
  bag->RemoveAll();
  arena->m_预计奖励 = 11;
  const std::string reward = arena->f_计算奖励()->item_id;

  arena->f_结算();
  EXPECT_EQ(bag->CountItem(reward), 1);
  EXPECT_FALSE(box->HasItem(reward));
}

TEST(SiteFight, AHardExplorationMultipliesLootAndThePickupsHoldTheRaisedCounts) {
  // Set before the load, because the loot is laid out with the scene.
  FPS_Scene::m_初始难度 = 50;
  LoadScene("旧货场");
  Step(3);
  bool raised = false;
  for (const auto loot : Scene::FindAll<Brackfell::ItemPickup>()) {
    // The count on the pickup and the stack it really hands over are separate values, and raising
    // one must raise the other.
    EXPECT_EQ(loot->ItemInstance()->CurrentStackSize(), loot->m_ItemCount);
    // One raised pile is enough, since not every pile need be pistol rounds.
    raised |= loot->m_Item == "手枪弹" && loot->m_ItemCount > 24;
  }
  EXPECT_TRUE(raised);
}

TEST(SiteFight, TheTopLeftTextCountsTheRecordAndShowsTheVitalsToTheHundredth) {
  LoadScene("竞技场");
  const Ref<F_竞技场> arena = F_竞技场::Instance();
  // Three kills and one death show as 3, 1 and their sum, 4.
  arena->m_击杀次数 = 3;
  arena->m_死亡次数 = 1;
  Step(2);
  Fighter().ChangeHealth.Try({.Delta = -26.5F});
  Step(2);
  const std::string& text = LeftTopInfo::Instance()->m_text->text;
  const float health = Fighter().Health.Get();
  // A whole number would print without decimals and prove nothing about the hundredths.
  ASSERT_NE(health, std::round(health));
  EXPECT_THAT(text, testing::HasSubstr("战绩：<color=green>3</color>/<color=red>1</color>/4\n"));
  EXPECT_THAT(text, testing::HasSubstr(fmt::format("主角生命：{}\n", ToText(health, 2))));

  // Deaths raise the score, but only kills bring the goal nearer.
  FPS_Scene::m_初始难度 = 1;
  LoadScene("旧货场");
  // Kills and deaths add up to 8 here, yet the text has to show 5 against the goal of 11.
  F_探索场景::Instance()->m_击杀次数 = 5;
  F_探索场景::Instance()->m_死亡次数 = 3;
  Step(2);
  EXPECT_THAT(LeftTopInfo::Instance()->m_text->text,
              testing::HasSubstr("击败目标：<color=green>5</color>/<color=blue>11</color>\n"));
}

class CombatScene : public testing::TestWithParam<const char*> {};

TEST_P(CombatScene, StartsByItselfAndEverySpawnPointLeadsToThePlayer) {
  LoadScene(GetParam());
  StepSeconds(1);
  // Spawn points are drawn at random, so one draw says little about a scene.
  for (int i = 0; i < 60; ++i) {
    const Vec3 point = FPS_Scene::f_目标生成位置();
    EXPECT_TRUE(Navigation::NearestPoint(point, 0.5F)) << point.x << ", " << point.z;
    // Being near walkable ground is not enough: an island of it would pass the check above, but a
    // path from there would end short of the player.
    EXPECT_TRUE(Navigation::FindPath(point, Fighter().Position()).IsComplete()) << point.x << ", " << point.z;
  }
}

INSTANTIATE_TEST_SUITE_P(All, CombatScene, testing::Values("袭击", "阻击", "竞技场", "废弃村庄", "旧货场"));

}  // namespace
