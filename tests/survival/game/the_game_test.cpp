#include "data/assets/construction_data.h"
#include "data/items/item_data.h"
#include "data/settings/game_data.h"
#include "engine/platform/platform.h"
#include "survival/game/aging.h"
#include "survival_ui/interface_fixture.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/objects/regrowth.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using GameLoop = InterfaceTest;

TEST_F(GameLoop, ASaveThatWasNotWrittenIsNotAnnounced) {
  game->WaitForNoText("成功保存游戏。", 15);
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
  loop->Unpause();
  StepSeconds(1);
  EXPECT_EQ(loop->GetTimestamp(), start);

  loop->UnpauseScripts();
  loop->SetGameSpeedMultiplier(30);
  StepSeconds(2);
  EXPECT_NEAR(loop->GetTimestamp() - start, GameData::Get()->game_time_mult / 60, 0.01);
}

TEST_F(GameLoop, AnInvalidNameNeitherLoadsNorStartsAnew) {
  PlayerData::Get()->m_金币 = 7;
  EXPECT_FALSE(TheGame::Load("../other"));
  EXPECT_FALSE(TheGame::NewGame("", "yard"));
  Step(5);
  EXPECT_TRUE(player);
  EXPECT_EQ(PlayerData::Get()->m_金币, 7);
}

TEST_F(GameLoop, OnlyTheFirstTransitionToARealSceneCounts) {
  TheGame::Get()->TransitionToScene("nowhere", 1);
  TheGame::Get()->TransitionToScene("yard", 2);
  TheGame::Get()->TransitionToScene("yard", 3);
  StepUntil([&] { return !player; });
  EXPECT_EQ(PlayerData::Get()->current_entry_index, 2);
}

TEST_F(GameLoop, RebuildsOnlyItsOwnSceneAndPutsThePlayerBack) {
  const auto save = PlayerData::Get();
  const std::string here = save->AddDroppedItem("浆果", "yard", {3, 0, 0}, 2, 10)->uid;
  const std::string away = save->AddDroppedItem("浆果", "elsewhere", {3, 0, 0}, 2, 10)->uid;
  player->Owner()->SetPosition({8, 0, -6});
  ASSERT_TRUE(TheGame::Get()->Save());

  Enter();
  EXPECT_LT(Distance(player->Position(), Vec3(8, 0, -6)), 0.2F);
  EXPECT_TRUE(Item::GetByUID(here));
  EXPECT_FALSE(Item::GetByUID(away));

  PlayerData::Get()->current_entry_index = 0;
  Enter();
  EXPECT_LT(Length(player->Position()), 0.2F);
}

using Aging = PlayerTest;

TEST_F(Aging, FoodSpoilsAndBaitDecaysButWhatIsElsewhereWaitsForItsScene) {
  const auto save = PlayerData::Get();
  const auto berries = Item::Create(ItemData::Get("浆果"), {5, 0, 0}, 1, 3, "berries");
  const auto bait = Construction::Create(ConstructionData::Get("诱饵"), {-5, 0, 0});
  const std::string bait_uid = bait->GetUID();
  save->GetConstructed(bait_uid)->durability = 3;
  const auto away = save->AddDroppedItem("浆果", "elsewhere", kZero, 1, 3);

  UpdateDurability(*save, 2);
  Step();
  EXPECT_TRUE(berries && bait);

  UpdateDurability(*save, 2);
  StepUntil([&] { return !berries && !bait; });
  EXPECT_FALSE(save->GetConstructed(bait_uid));
  EXPECT_LT(away->durability, 0);
  EXPECT_TRUE(save->GetDroppedItem(away->uid));
}

TEST_F(Aging, RegrowthComesOnceAndOnlyInItsScene) {
  const auto save = PlayerData::Get();
  for (const char* scene : {"yard", "elsewhere"}) {
    Regrowth::CreateRegrowthData(scene, "浆果", scene, {5, 0, 5}, kIdentity, LayerMask::Of(9), /*scale=*/1,
                                 /*duration=*/3, /*probability=*/1);
  }
  for (const size_t grown : {0, 1, 1}) {
    UpdateDurability(*save, 2);
    Step();
    EXPECT_EQ(Item::GetAll().size(), grown);
  }
  EXPECT_TRUE(save->HasWorldRegrowth("elsewhere"));
}

}  // namespace
}  // namespace Thornvale
