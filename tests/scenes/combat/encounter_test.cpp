/*
 * Plays a raid from its scheduling to the victory panel, and checks when its waves come and what
 * they pay. ScheduleRaid writes the event into the save before the scene is loaded; Standing and
 * KillAll then act on the enemies that the scene has spawned. Progress is read from the counter
 * text, the player's level data and the settlement panel.
 */
#include "data/save/field_event_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "scenes/combat/left_top_info.h"
#include "scenes/combat/settlement.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "scenes/enemies/npc.h"
#include "scenes/events/field_events_asset.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

namespace {

using namespace engine;
using namespace support;
using namespace Thornvale;

/// Schedules `count` events, of which the chosen one is a raid in three waves: two enemies, then one, then one.
void ScheduleRaid(int count) {
  const Ref<NPCAsset> kind = FieldEventsAsset::Instance()->m_非玩家角色列表.front();
  // The last number of each group is its head count: 2, 1 and 1.
  FieldEventsAsset::m_野外事件列表字典["raid"] =
      std::make_shared<IntrusionEvent>(IntrusionEvent{.m_怪物进攻组 = {{kind, 1, 2}, {kind, 1, 1}, {kind, 1, 1}}});
  FieldEventData& events = *PlayerData::Get()->fieldEventData;
  // The raid sits at index 2, which is what select points to below, so `count` has to be at least
  // 3.
  for (int i = 0; i < count; ++i)
    events.eventDatas.push_back(std::make_shared<EventBaseData>(EventBaseData{i == 2 ? "raid" : "other"}));
  events.select = 2;
}

std::vector<Ref<Mirelock::CharacterMotor>> Standing() {
  std::vector<Ref<Mirelock::CharacterMotor>> standing;
  for (const Ref<NPC> enemy : Scene::FindAll<NPC>()) {
    const auto motor = enemy->GetComponent<Mirelock::CharacterMotor>();
    // The fallen may still be objects in the scene, so being alive decides, not being found.
    if (motor->IsAlive) standing.push_back(motor);
  }
  return standing;
}

std::string Counter() { return LeftTopInfo::Instance()->m_text->text; }

/// Kills every enemy in one frame, and answers the experience that their deaths are worth.
int KillAll() {
  int power = 0;
  for (const auto motor : Standing()) {
    // Read before the death, while the enemy is certain to be whole.
    power += motor->GetComponent<NPC>()->m_评估战力();
    motor->Die();
  }
  return power;
}

TEST(Encounter, SendsEachWaveWhenTheLastHasFallenAndPaysExperienceBelowTheTopLevel) {
  ScheduleRaid(5);
  LoadScene("阻击");
  Step(3);
  const std::shared_ptr<PlayerLevelData> progress = PlayerSur::f_角色等级();
  EXPECT_EQ(Counter(), "消灭怪物：\n1/3");
  ASSERT_EQ(Standing().size(), 2U);
  for (const auto motor : Standing()) EXPECT_EQ(motor->GetComponent<NPC>()->fighterBrain->GuessDistance, 0);

  struct Wave {
    int level;
    const char* next_counter;
  };
  // Each row gives the level held during the kill and the counter after it. Killing the first wave
  // at level 5 pays its power and shows 2/3; killing the second at level 100 pays nothing. The
  // third has no successor, so the counter stays at 3/3.
  for (const Wave wave : {Wave{5, "消灭怪物：\n2/3"}, Wave{100, "消灭怪物：\n3/3"}, Wave{5, "消灭怪物：\n3/3"}}) {
    progress->level = wave.level;
    progress->xp = 0;
    const int power = KillAll();
    ASSERT_GT(power, 0);
    // Either the next wave stands or, after the last one, the panel opens; waiting for enemies
    // alone would never end there.
    StepUntil([] { return !Standing().empty() || L_场景结算::Instance()->Owner()->IsActiveSelf(); });
    EXPECT_EQ(Counter(), wave.next_counter);
    EXPECT_EQ(progress->xp, wave.level < 100 ? power : 0) << wave.next_counter;
  }
  EXPECT_TRUE(Standing().empty());
  EXPECT_TRUE(L_场景结算::Instance()->Owner()->IsActiveSelf()) << "the victory's countdown shows";
}

TEST(Encounter, HasNoWavesUnlessFiveEventsAreScheduled) {
  // The counts on either side of five, both of which still contain the selected raid.
  for (const int count : {4, 6}) {
    // ScheduleRaid appends to the events already in the save, so each count starts from a new
    // game.
    PlayerData::NewGame();
    ScheduleRaid(count);
    LoadScene("阻击");
    StepSeconds(1);
    EXPECT_TRUE(Scene::FindAll<NPC>().empty()) << count;
    EXPECT_EQ(Counter(), "") << count;
    EXPECT_FALSE(L_场景结算::Instance()->Owner()->IsActiveSelf()) << count;
  }
}

}  // namespace
