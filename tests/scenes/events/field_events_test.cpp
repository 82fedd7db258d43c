/*
 * Checks the scheduled attacks on the shelter, from the table of possible events to the moment one
 * arrives. The table tests call its generators and validation directly; the others enter the
 * shelter, where the gate fills the player's schedule to five entries that the panel and the
 * warning then read. Time is steered by moving an entry's creation time back, since arrival is
 * that time plus the delay in its row. The schedule must be prepared before the scene loads if the
 * gate is to repair it.
 */
#include <algorithm>
#include <map>
#include <set>

#include "data/actions/action_sleep.h"
#include "data/items/item_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "data/the_data.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/ads/ad_network_script.h"
#include "scenes/enemies/npc_asset.h"
#include "scenes/events/attack_warning.h"
#include "scenes/events/field_event_lattice.h"
#include "scenes/events/field_events_asset.h"
#include "scenes/events/field_events_panel.h"
#include "scenes/events/gate.h"
#include "support/fixture.h"
#include "support/journey.h"
#include "survival/player/player_character.h"

namespace {

using namespace engine;
using namespace support;
using namespace Thornvale;

FieldEventsAsset& Table() { return *FieldEventsAsset::Instance(); }
FieldEventData& Scheduled() { return *PlayerData::Get()->fieldEventData; }

// The gate has to finish its setup before the schedule can be relied on, hence the wait for its
// flag and not for a fixed number of steps.
void EnterShelter() {
  LoadScene("避难所");
  StepUntil([] { return Gate::Instance->m_初始化完成; });
  Step(3);
}

// Solves arrival = creation + delay for the creation time. With a delay of 24 and the clock at
// 100, asking for 3 hours gives 79, and 79 + 24 is 103. The steps let the displays catch up.
void LetArriveIn(EventBaseData& entry, float hours) {
  const auto delay = static_cast<float>(FieldEventsAsset::RowOf(entry)->m_来袭时间);
  entry.creationTime = PlayerData::Get()->GetTotalTime() + hours - delay;
  Step(2);
}

TEST(FieldEvents, TheShippedTableIsValidAndEasiestFirst) {
  EXPECT_EQ(Table().m_野外事件列表.size(), 735);
  EXPECT_TRUE(Table().m_文件合法);
  EXPECT_TRUE(
      std::ranges::is_sorted(Table().m_野外事件列表, {}, [](const auto& row) { return row->m_统计数据->m_难度; }));
  Table().检测数据合法性();

  Table().m_野外事件列表[1]->id = Table().m_野外事件列表[0]->id;
  // The error has to be announced before the check that raises it.
  ExpectError("  重复 ！");
  Table().检测数据合法性();
}

TEST(FieldEvents, ANewRowClampsItsTroopsAndLevel) {
  TheData::LoadTables("");
  // With a single item to choose from, the nine reward lines below must repeat it.
  Table().m_物品列表 = {ItemData::Get("木材")};
  const Ref<NPCAsset> kind = Table().m_非玩家角色列表.front();
  const NPCAttribute strongest = kind->f_综合属性(99);
  // Troops are held between 3 and 30 in total, not per kind: 1 becomes 3, 11 stays and 31 becomes
  // 30. Level 101 is cut to 99, which is why the strongest attributes are taken there.
  for (const auto& [asked, troops] : {std::pair{1, 3}, {11, 11}, {31, 30}}) {
    Table().f_创建新事件({kind, kind}, asked, 101);
    const IntrusionEvent& row = *Table().m_野外事件列表.back();
    EXPECT_EQ(row.m_标题, "一波" + kind->titlePro() + " 来袭！");
    EXPECT_EQ(row.m_奖励列表.size(), 9);
    EXPECT_EQ(row.m_统计数据->m_总兵力, troops);
    EXPECT_EQ(row.m_统计数据->m_难度, strongest.m_生命 + strongest.m_攻击 * troops * 20);
  }
}

TEST(FieldEvents, ARewardIsAsLikelyAsItsMirrorIsValuable) {
  TheData::LoadTables("");
  // The values add up to 10, and the shares are the same values dealt out in reverse order: the
  // dearest item, worth 7, gets the 1 of the cheapest, the cheapest gets 7, and the middle one
  // keeps its 2.
  const std::map<std::string, std::pair<int, double>> values_and_shares = {
      {"木材", {7, 0.1}}, {"石头", {1, 0.7}}, {"纤维", {2, 0.2}}};
  for (const auto& [id, expected] : values_and_shares)
    Table().m_物品列表.emplace_back(ItemData::Get(id))->m_价值 = expected.first;

  // With this many draws a share strays by less than 0.01 as a rule, so a tolerance of 0.03 leaves
  // room for chance and still tells the shares apart.
  constexpr int kDraws = 5000;
  const auto drawn = Table().f_暴击物品(kDraws);
  for (const auto& [id, expected] : values_and_shares)
    EXPECT_NEAR(static_cast<double>(std::ranges::count(drawn, ItemData::Get(id))) / kDraws, expected.second, 0.03)
        << id;
}

TEST(FieldEvents, ARewardLineIsOnePieceOrAFewUpToHalfAStack) {
  TheData::LoadTables("");
  const Ref<ItemData> wood = ItemData::Get("木材");
  const Ref<ItemData> stone = ItemData::Get("石头");
  wood->inventory_max = 20;
  stone->inventory_max = 1;
  IntrusionEvent row;
  std::set<int> of_wood;
  std::set<int> of_stone;
  for (int i = 0; i < 300; ++i) {
    // The first two lines are read after each call, so a call has to replace the earlier rewards
    // and keep the order of the items.
    row.f_随机分配战利品({wood, stone});
    of_wood.insert(row.m_奖励列表[0].m_数量);
    of_stone.insert(row.m_奖励列表[1].m_数量);
  }
  // A stack of 20 allows 3 to 9, with the half itself left out. An item that does not stack comes
  // as one piece.
  EXPECT_THAT(of_wood, testing::ElementsAre(3, 4, 5, 6, 7, 8, 9));
  EXPECT_THAT(of_stone, testing::ElementsAre(1));
}

TEST(Gate, ReplacesUnknownEventsAndFavoursEasyOnesAtFirst) {
  const std::string known = Table().m_野外事件列表.back()->id;
  // One id is missing from the table and one is in it. The gate must drop the first, keep the
  // second and draw the other four.
  for (const std::string& id : {std::string("withdrawn"), known})
    Scheduled().eventDatas.push_back(std::make_shared<EventBaseData>(EventBaseData{id, 24}));
  EnterShelter();
  ASSERT_EQ(Scheduled().eventDatas.size(), 5);
  EXPECT_EQ(Scheduled().eventDatas.front()->id, known);

  const auto easy_draws_in_1000 = [] {
    // The table is sorted by difficulty, so this row closes the easiest 74 of 735, about a tenth.
    // An even draw would hit them some 100 times in 1000.
    const int hardest_easy = Table().m_野外事件列表[73]->m_统计数据->m_难度;
    int easy = 0;
    for (int i = 0; i < 1000; ++i) easy += Gate::Instance->f_任意事件()->m_统计数据->m_难度 <= hardest_easy ? 1 : 0;
    return easy;
  };
  EXPECT_NEAR(easy_draws_in_1000(), 935, 40);
  PlayerData::Get()->day = 99;
  // Late in the game the preference weakens but does not vanish.
  EXPECT_NEAR(easy_draws_in_1000(), 380, 70);
}

TEST(FieldEventsPanel, MarksTheChosenRowAloneAndAnAdvertisementReplacesOnlyItsEvent) {
  Driver game;
  EnterShelter();
  auto& events = Scheduled().eventDatas;
  Gate::Instance->f_野外事件();
  // 2.51 hours are 2 hours and 30.6 minutes. The spare fraction absorbs the time that passes in
  // the steps.
  LetArriveIn(*events[2], 2.51F);
  std::vector<Ref<FieldEventLattice>> rows = Scene::FindAll<FieldEventLattice>();
  // The order in which the scene yields the rows is not relied on; sorting lines them up with the
  // schedule.
  std::ranges::sort(rows, {}, &FieldEventLattice::EntryIndex);
  ASSERT_EQ(rows.size(), 5U);
  EXPECT_EQ(rows[2]->countTime->text, "2H30m");

  game.Click(rows[2]);
  EXPECT_EQ(Scheduled().select, 2);
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i]->selectIcon->sprite, i == 2 ? rows[i]->onSelect : rows[i]->OffSelect) << i;
  EXPECT_EQ(FieldEventsPanel::Instance->m_信息标题->text, FieldEventsAsset::RowOf(*events[2])->m_标题);

  // Holding the entry itself shows later that it was refilled in place and not swapped for a new
  // object. Its id is blanked in both comparisons, since the new draw is random.
  const auto chosen = events[2];
  std::vector<std::string> others;
  others.reserve(events.size());
  for (const auto& entry : events) others.push_back(entry == chosen ? "" : entry->id);
  const int corn = PlayerData::Get()->m_金玉米;
  FieldEventsPanel::Instance->f_刷新();
  // Raises the reward event by hand, in place of a watched advertisement.
  AdNetworkScript::Instance->Ev_广告激励下发.Invoke();
  Step(2);
  EXPECT_EQ(PlayerData::Get()->m_金玉米, corn + 1);
  ASSERT_EQ(events.size(), 5U);
  EXPECT_EQ(events[2], chosen) << "it keeps its place";
  EXPECT_EQ(chosen->creationTime, PlayerData::Get()->GetTotalTime());
  for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(i == 2 ? "" : events[i]->id, others[i]) << i;
}

TEST(AttackWarning, CountsDownToTheNearestEventAndNeedsAllFiveToAttack) {
  Driver game;
  EnterShelter();
  const auto warning = L_碉堡怪物来袭提示::Instance;
  auto& events = Scheduled().eventDatas;
  struct Case {
    float hours;
    const char* text;
    bool imminent;
  };
  // Minutes are cut, not rounded: 3.11 hours are 3 hours and 6.6 minutes. The alarm starts
  // somewhere between 3.11 and 2.995 hours, and the hours disappear from the text once they reach
  // zero.
  for (const Case& each : {Case{3.11F, "3H6m", false}, Case{2.995F, "2H59m", true}, Case{0.51F, "30m", true}}) {
    LetArriveIn(*events[3], each.hours);
    EXPECT_EQ(warning->m_text->text, each.text);
    EXPECT_EQ(L_碉堡怪物来袭提示::m_怪物即将来袭, each.imminent) << each.hours;
  }

  const auto fifth = events.back();
  events.pop_back();
  // The event is due at once, but with four entries there is no warning and no attack. Restoring
  // the fifth is enough to set it off, as the entry is still due.
  LetArriveIn(*events[3], 0);
  EXPECT_EQ(warning->GetComponent<ui::CanvasGroup>()->alpha, 0);
  EXPECT_FALSE(L_碉堡怪物来袭提示::m_怪物即将来袭);
  EXPECT_EQ(Scene::CurrentName(), "避难所");

  events.push_back(fifth);
  game.WaitForText("整理武器装备，迎战来袭怪物");
  EXPECT_EQ(Scheduled().select, 3);
}

TEST(AttackWarning, WakesASleeperWhileSavingIsStillAllowedAndOnlyThen) {
  Driver game;
  EnterShelter();
  // Moves the whole schedule far off first, so that the entry set next is the one that wakes the
  // sleeper.
  for (const auto& entry : Scheduled().eventDatas) LetArriveIn(*entry, 50);
  LetArriveIn(*Scheduled().eventDatas[0], 4.3F);
  const Ref<PlayerCharacter> player = PlayerCharacter::GetFirst();
  const auto sleep = Content::Load<ActionSleep>("actions/睡觉");
  player->Sleep(sleep);
  Step(2);
  ASSERT_TRUE(player->IsSleeping());

  // Time passes during sleep, from 4.3 hours before the attack until the warning wakes the player,
  // still ahead of the alarm.
  StepUntil([&] { return !player->IsSleeping(); });
  game.WaitForText("怪物即将来袭，你从睡梦中惊醒。");
  EXPECT_FALSE(L_碉堡怪物来袭提示::m_怪物即将来袭);  // There is still time to save.
  // One who goes back to sleep has seen the warning, and sleeps into the fight.
  player->Sleep(sleep);
  StepSeconds(1);
  EXPECT_TRUE(player->IsSleeping());
}

}  // namespace
