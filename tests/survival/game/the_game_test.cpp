/*
 * Drives the game loop through saving, pausing, scene changes, the day's turn and the player's
 * death, then ages items, constructions and regrowth directly through UpdateDurability. The tests
 * share one pattern: they alter PlayerData or call TheGame, step the world, and compare the live
 * objects with their save records. Records change as soon as they are written, while scene objects
 * follow in later steps, so checks on objects come after a step or a wait.
 */
#include "data/assets/construction_data.h"
#include "data/items/item_data.h"
#include "data/settings/game_data.h"
#include "engine/platform/platform.h"
#include "survival/game/aging.h"
#include "survival_ui/interface_fixture.h"
#include "survival_ui/the_ui.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/objects/regrowth.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using GameLoop = InterfaceTest;

TEST_F(GameLoop, ASaveThatWasNotWrittenIsNotAnnounced) {
  // An announcement left over from before would be mistaken for a new one below, so it has to be
  // gone first.
  game->WaitForNoText("成功保存游戏。", 15);
  // A folder takes the place of the temporary file, which makes the write fail. It has a subfolder
  // because a plain remove does not delete a directory that is not empty.
  const auto obstacle = Platform::DataFolder() / "player.survival.tmp";
  std::filesystem::create_directories(obstacle / "occupied");
  EXPECT_FALSE(TheGame::Get()->Save());
  EXPECT_FALSE(StepsTo([&] { return game->Sees("成功保存游戏。"); }, 1));

  std::filesystem::remove_all(obstacle);
  EXPECT_TRUE(TheGame::Get()->Save());
  game->WaitForText("成功保存游戏。");
}

TEST_F(GameLoop, TheClockRunsOnlyWhileNeitherPlayerNorScriptPauses) {
  const auto loop = TheGame::Get();
  const float start = loop->GetTimestamp();
  loop->Pause();
  loop->PauseScripts();
  // Player and script pause separately. This lifts only the player's pause, so the script's still
  // holds the clock, and the timestamp must stay exactly equal.
  loop->Unpause();
  StepSeconds(1);
  EXPECT_EQ(loop->GetTimestamp(), start);

  loop->UnpauseScripts();
  loop->SetGameSpeedMultiplier(30);
  StepSeconds(2);
  // Two seconds at thirtyfold speed are one minute, a sixtieth of an hour. The multiplier is game
  // hours per real hour, so a value of 24 would give 24 / 60 = 0.4.
  EXPECT_NEAR(loop->GetTimestamp() - start, GameData::Get()->game_time_mult / 60, 0.01);
}

TEST_F(GameLoop, AnInvalidNameNeitherLoadsNorStartsAnew) {
  // The changed amount marks the running save: if either call replaced the data, the 7 would be
  // lost.
  PlayerData::Get()->m_金币 = 7;
  EXPECT_FALSE(TheGame::Load("../other"));
  EXPECT_FALSE(TheGame::NewGame("", "yard"));
  Step(5);
  EXPECT_TRUE(player);
  EXPECT_EQ(PlayerData::Get()->m_金币, 7);
}

TEST_F(GameLoop, OnlyTheFirstTransitionToARealSceneCounts) {
  std::vector<int> ways_in;
  // The listener reads the entry index while the event fires, so the index must already be set by
  // then.
  TheGame::beforeChangeScene.Add(
      player.Get(), [&](const std::string&) { ways_in.push_back(PlayerData::Get()->current_entry_index); });
  // An unknown scene is dropped without blocking the next request. Entry 2 is then accepted, and
  // entry 3 comes too late to replace it.
  TheGame::Get()->TransitionToScene("nowhere", 1);
  TheGame::Get()->TransitionToScene("yard", 2);
  TheGame::Get()->TransitionToScene("yard", 3);
  StepUntil([&] { return !player; });
  EXPECT_THAT(ways_in, testing::ElementsAre(2));
}

TEST_F(GameLoop, RebuildsOnlyItsOwnSceneAndPutsThePlayerBack) {
  const auto save = PlayerData::Get();
  // Two records that differ only in their scene: after the reload just the one for the yard may
  // have become an object.
  const std::string here = save->AddDroppedItem("浆果", "yard", {3, 0, 0}, 2, 10)->uid;
  const std::string away = save->AddDroppedItem("浆果", "elsewhere", {3, 0, 0}, 2, 10)->uid;
  player->Owner()->SetPosition({8, 0, -6});
  ASSERT_TRUE(TheGame::Get()->Save());

  Enter();
  EXPECT_LT(Distance(player->Position(), Vec3(8, 0, -6)), 0.2F);
  EXPECT_TRUE(Item::GetByUID(here));
  EXPECT_FALSE(Item::GetByUID(away));

  // Zero is a real entry index, not a sign for none: it overrides the saved position, and the
  // player starts at the origin.
  PlayerData::Get()->current_entry_index = 0;
  Enter();
  EXPECT_LT(Length(player->Position()), 0.2F);
}

TEST_F(GameLoop, AWayInCountsOnceAndALaterReloadFindsThePlayerWhereItWas) {
  WriteContent("scenes/gated.yaml", R"(
extends: survival/_scene
children:
  - {name: Floor, layer: 9, position: [0, -0.5, 0], components: {BoxCollider: {size: [80, 1, 80]}}}
  - extends: world/zones/exit
    with: {scene: yard}
    position: [10, 0, 10]
    components: {ExitZone: {entry_index: 2, entry_offset: [0, 0, -3]}})");
  const auto arrive = [&](int entry_index) {
    TheGame::GoToScene("gated", entry_index);
    StepUntil([] { return Scene::CurrentName() == "gated" && PlayerCharacter::GetFirst(); });
    Step(3);
    return PlayerCharacter::GetFirst();
  };

  auto here = arrive(2);
  // The arrival point is the zone's position plus its offset: (10, 0, 10) + (0, 0, -3) = (10, 0,
  // 7).
  EXPECT_LT(Distance(here->Position(), Vec3(10, 0, 7)), 0.2F);
  here->Owner()->SetPosition({-6, 0, 4});
  // Gives the save record time to take over the new position before the scene is reloaded.
  Step(3);
  // As a fight that is over does: the scene is loaded again without a way in.
  LoadScene("gated");
  Step(3);
  // The entry index was used up on arrival. If it still counted, the player would be back at (10,
  // 0, 7).
  EXPECT_LT(Distance(PlayerCharacter::GetFirst()->Position(), Vec3(-6, 0, 4)), 0.2F);

  here = arrive(3);
  EXPECT_LT(Length(here->Position()), 0.2F) << "no zone of that index: where the scene puts the player";
}

TEST_F(GameLoop, ARecordOfAnotherSceneMovesNoPlayerButBringsThePetsAlong) {
  const auto save = PlayerData::Get();
  const std::string dog = save->AddCharacter("小狗", "elsewhere", {30, 0, 30}, kIdentity)->uid;
  player->SaveData()->AddPet(dog, "小狗");
  player->Owner()->SetPosition({8, 0, -6});
  Step(2);
  ASSERT_TRUE(TheGame::Get()->Save());
  // The record now pairs the position (8, 0, -6) with a scene other than the one being entered, so
  // that position must not be applied.
  save->current_scene = "elsewhere";

  Enter();
  EXPECT_LT(Length(player->Position()), 0.2F) << "where the scene puts the player";
  EXPECT_EQ(save->current_scene, "yard");
  // The pet is checked through its record: it has moved from the other scene to the yard, about
  // one metre from the player.
  const auto pet = save->GetCharacter(dog);
  EXPECT_EQ(pet->scene, "yard");
  EXPECT_NEAR(Distance(Flat(pet->pos), Flat(player->Position())), 1, 0.3F);
}

TEST_F(GameLoop, TheDayEndsAtMidnightSharpAndTheNightLastsFromSixPmToSixAm) {
  const auto save = PlayerData::Get();
  int new_days = 0;
  TheGame::Get()->onNewDay.Add(player.Get(), [&] { ++new_days; });
  const int day = save->day;
  save->day_time = 23.9999F;
  StepUntil([&] { return new_days == 1; });
  // Exactly zero: whatever the last step ran past midnight is dropped, not carried into the new
  // day.
  EXPECT_EQ(save->day_time, 0);
  EXPECT_EQ(save->day, day + 1);

  StepSeconds(1.5F);
  // 24 hours in 3600 seconds make one game hour every 150 seconds, so 1.5 seconds add 0.01.
  EXPECT_NEAR(save->day_time, 1.5F / 150, 0.0005F) << "24 game hours in a real one";

  // The bounds are half open: 6 sharp is already day and 18 sharp is already night. No step is
  // needed, as IsNight follows the save's hour directly.
  for (const auto& [hour, night] :
       std::vector<std::pair<float, bool>>{{5.99F, true}, {6, false}, {17.99F, false}, {18, true}}) {
    save->day_time = hour;
    EXPECT_EQ(TheGame::IsNight(), night) << hour;
  }
}

TEST_F(GameLoop, EachPauseChangeReportsWhetherTheGameStillStands) {
  const auto loop = TheGame::Get();
  std::vector<bool> reported;
  loop->onPause.Add(player.Get(), [&](bool paused) { reported.push_back(paused); });
  loop->PauseScripts();
  loop->Pause();
  loop->Unpause();
  loop->UnpauseScripts();
  // Listeners get the combined state, not the change itself. The third report is still true
  // because the script's pause outlasts the player's; only the last call frees the game.
  EXPECT_THAT(reported, testing::ElementsAre(true, true, true, false));
  EXPECT_FALSE(loop->IsPaused());
}

TEST_F(GameLoop, TheGameEndsTwoSecondsAfterThePlayerDied) {
  const auto loop = TheGame::Get();
  player->Kill();
  StepSeconds(1.8F);
  EXPECT_TRUE(loop->IsEnabled());
  EXPECT_FALSE(TheUI::Get()->IsFullPanelOpened());

  // 1.8 seconds have passed, and at most 0.5 more are allowed, which puts the end between 1.8 and
  // 2.3 seconds after the death.
  StepUntil([&] { return !loop->IsEnabled(); }, 0.5F);
  EXPECT_TRUE(TheUI::Get()->IsFullPanelOpened());
  const float stopped = loop->GetTimestamp();
  StepSeconds(1);
  EXPECT_EQ(loop->GetTimestamp(), stopped);
  EXPECT_NEAR(PlayerData::Get()->player_characters.Get(0)->position.x, player->Position().x, 1e-4)
      << "a dead player is still followed by its record";
}

TEST_F(GameLoop, ANewGameCountsAsStartedFromItsFirstFrame) {
  ASSERT_TRUE(TheGame::NewGame("other", "yard"));
  // Waits for both: the new save must be the current one, and a loop must exist for the following
  // step to run.
  StepUntil([] { return PlayerData::Get()->filename == "other" && TheGame::Get(); });
  const auto save = PlayerData::Get();
  EXPECT_TRUE(save->IsNewGame());
  Step();
  EXPECT_FALSE(save->IsNewGame());
  EXPECT_LT(save->play_time, 0.01F + 0.1F);
  EXPECT_EQ(save->current_scene, "yard");
}

using Aging = PlayerTest;

TEST_F(Aging, TimeWearsWhatWearsWithTimeAndTimedBonusesRunOut) {
  const auto save = PlayerData::Get();
  const auto bait_row = ConstructionData::Get("诱饵");
  // The type is set on the row before the bait is created from it, so that this bait wears with
  // time.
  bait_row->durability_type = DurabilityType::UsageTime;
  const auto bait = Construction::Create(bait_row, {-5, 0, 0});
  save->GetConstructed(bait->GetUID())->durability = 1;
  const auto kit = save->AddDroppedItem("修理包", "yard", {4, 0, 0}, 1, 5);
  const auto record = player->SaveData();
  record->AddTimedBonus(BonusType::速度提升, 0.5F, 0.5F);

  // The hours are passed in directly. The bonus of 0.5 has 0.1 left after this call and is used up
  // by the next, so reaching the end exactly counts as run out.
  UpdateDurability(*save, 0.4F);
  EXPECT_TRUE(record->timed_bonus_effects.contains(BonusType::速度提升));
  UpdateDurability(*save, 0.1F);
  EXPECT_FALSE(record->timed_bonus_effects.contains(BonusType::速度提升));

  // The calls add up to 0.4 + 0.1 + 0.6 = 1.1 hours, more than the bait's durability of 1. Its
  // object disappears during the steps that follow.
  UpdateDurability(*save, 0.6F);
  StepUntil([&] { return !bait; });
  EXPECT_EQ(kit->durability, 5) << "what wears with use keeps on the ground";
}

TEST_F(Aging, FoodSpoilsAndBaitDecaysButWhatIsElsewhereWaitsForItsScene) {
  const auto save = PlayerData::Get();
  const auto berries = Item::Create(ItemData::Get("浆果"), {5, 0, 0}, 1, 3, "berries");
  const auto bait = Construction::Create(ConstructionData::Get("诱饵"), {-5, 0, 0});
  // Copied now, because the bait can no longer be asked for its id once it has decayed.
  const std::string bait_uid = bait->GetUID();
  save->GetConstructed(bait_uid)->durability = 3;
  const auto away = save->AddDroppedItem("浆果", "elsewhere", kZero, 1, 3);

  UpdateDurability(*save, 2);
  Step();
  EXPECT_TRUE(berries && bait);

  // Durability goes from 3 to 1 and then to -1. In the loaded scene that removes both objects and
  // the bait's record, while the item elsewhere drops below zero too but keeps its record.
  UpdateDurability(*save, 2);
  StepUntil([&] { return !berries && !bait; });
  EXPECT_FALSE(save->GetConstructed(bait_uid));
  EXPECT_LT(away->durability, 0);
  EXPECT_TRUE(save->GetDroppedItem(away->uid));
}

TEST_F(Aging, RegrowthComesOnceAndOnlyInItsScene) {
  const auto save = PlayerData::Get();
  for (const char* scene : {"yard", "elsewhere"}) {
    // The scene's name also serves as the regrowth's id, which is what the last check looks up. A
    // probability of 1 takes chance out of the result.
    Regrowth::CreateRegrowthData(scene, "浆果", scene, {5, 0, 5}, kIdentity, LayerMask::Of(9), /*scale=*/1,
                                 /*duration=*/3, /*probability=*/1);
  }
  // With a duration of 3, two hours bring nothing, four bring one item, and six still only one,
  // since a regrowth is spent once it has come.
  for (const size_t grown : {0, 1, 1}) {
    UpdateDurability(*save, 2);
    Step();
    EXPECT_EQ(Item::GetAll().size(), grown);
  }
  // Its time has run out as well, but the entry stays pending because its scene is not the one
  // loaded.
  EXPECT_TRUE(save->HasWorldRegrowth("elsewhere"));
}

}  // namespace
}  // namespace Thornvale
