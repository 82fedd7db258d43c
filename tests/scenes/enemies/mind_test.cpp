#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "kit/battlefield.h"
#include "kit/first_person.h"
#include "scenes/combat/fps_scene.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/mind/ai_assault.h"
#include "scenes/enemies/mind/ai_waypoints.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "scenes/enemies/mind/search_graph.h"
#include "scenes/enemies/npc.h"
#include "support/fixture.h"

using namespace engine;
using namespace support;
using namespace kit;

namespace Mirelock {
namespace {

using enum FighterState;

Ref<FighterBrain> SpawnBrain(const std::string& name, Vec3 position) {
  return SpawnEnemy(name, position)->GetComponent<FighterBrain>();
}

/// Too far off to see the player.
Ref<FighterBrain> SpawnUnaware(const std::string& name) { return SpawnBrain(name, {33, 0, 33}); }

TEST(EnemyMind, EveryKindFindsAPlayerWhoWaitsInAnEncounter) {
  for (const std::string scene : {"袭击", "阻击"}) {
    LoadScene(scene);
    StepSeconds(1);
    for (const std::string kind : {"goblin", "skeleton", "mutant", "shield_bearer", "gunner", "grenadier"}) {
      SCOPED_TRACE(scene + " " + kind);
      Fighter().Health.Set(100);
      const auto enemy = Instantiate(Content::Template("enemies/" + kind), FPS_Scene::f_目标生成位置(), kIdentity);
      enemy->GetComponent<FighterBrain>()->GuessDistance = 0;
      enemy->GetComponent<FighterBrain>()->TakeCoverImmediatelyChance = 1;
      EXPECT_TRUE(StepsTo([] { return PlayerHealth() < 100; }, 90));
      DestroyImmediately(enemy);
    }
  }
}

TEST(EnemyMind, WalksEveryPatrolPathOfTheSites) {
  for (const std::string scene : {"竞技场", "废弃村庄", "旧货场"}) {
    LoadScene(scene);
    FPS_Player::actor->Side = 1;  // Nothing may distract the walker.
    for (const Ref<NPC> enemy : Scene::FindAll<NPC>()) DestroyImmediately(enemy->Owner());
    const std::vector<Ref<AIWaypoints>> paths = Scene::FindAll<AIWaypoints>();
    EXPECT_GE(paths.size(), 2U);
    for (const Ref<AIWaypoints> path : paths) {
      const auto walker = SpawnEnemy("goblin", path->Waypoints.front().Position);
      walker->GetComponent<AIWaypoints>()->Waypoints = path->Waypoints;
      walker->GetComponent<FighterBrain>()->ToForget();
      for (const Waypoint& stop : path->Waypoints) {
        EXPECT_TRUE(StepsTo([&] { return Distance(walker->Position(), stop.Position) < 0.7F; }, 40))
            << scene << " " << stop.Position.x << ", " << stop.Position.z;
      }
      DestroyImmediately(walker->Owner());
    }
  }
}

TEST(EnemyMind, TheLastRequestWinsAndAProcessIgnoresThemAll) {
  LoadBattlefield(kNavigation);
  const auto brain = SpawnUnaware("gunner");
  brain->ToBecomeScared();
  brain->SetIdleAlertedState();
  Step();
  EXPECT_EQ(brain->State(), idleButAlerted);

  brain->ToEnterProcess(false);
  Step();
  brain->ToFindCover();
  brain->ToAttack(FPS_Player::actor);
  Step();
  EXPECT_EQ(brain->State(), process);
  brain->ToExitProcess();
  Step();
  EXPECT_NE(brain->State(), process);
}

TEST(EnemyMind, PlacesANearNoiseExactlyAndGuessesAtAFarOne) {
  LoadBattlefield(kNavigation);
  const auto brain = SpawnUnaware("gunner");
  brain->Approximation = {};
  const auto errorOfNoiseAt = [&](Vec3 place) {
    Alerts::Broadcast(place, 100, true, FPS_Player::actor, true);
    EXPECT_EQ(brain->Threat(), FPS_Player::actor);
    return Length(Flat(brain->LastKnownThreatPosition() - place));
  };
  EXPECT_EQ(errorOfNoiseAt({20, 0, 20}), 0);
  EXPECT_EQ(brain->State(), investigate);
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(errorOfNoiseAt(kZero), 6.25, 3.76);
}

TEST(EnemyMind, SeesIntoDarknessOnlyByALight) {
  LoadBattlefield(kNavigation + "  - {extends: combat/dark_zone, position: [0, 1, 0], scale: [4, 2, 4]}\n");
  StepSeconds(0.5F);
  const auto far = SpawnBrain("gunner", {0, 0, 10});
  StepSeconds(1);
  EXPECT_FALSE(far->Threat());
  Build("{extends: combat/brazier, position: [-2, 0, 0]}");
  StepUntil([&] { return far->CanSeeTheThreat(); }, 1);
}

TEST(EnemyMind, AStoppedAssaultDoesNotReplaceTheNextState) {
  LoadBattlefield(kNavigation);
  const auto brain = SpawnBrain("skeleton", {0, 0, 20});
  brain->GetComponent<AIAssault>()->TakeCoverChance = 1;
  StepUntil([&] { return brain->Position().z < 18; });
  ASSERT_EQ(brain->State(), assault);
  brain->ToBecomeScared();
  Step(2);
  EXPECT_EQ(brain->State(), flee);
}

TEST(SearchGraph, LinksChainsEndsOnARingAndIsMadeAnewForEachScene) {
  // Four covers, each 3 m long, round the inside of a square; and a zone too narrow for two rows.
  LoadBattlefield(kNavigation + R"(
  - {extends: covers/_box, position: [0, 0.5, 11.5], scale: [3, 1, 0.1]}
  - {extends: covers/_box, position: [1.5, 0.5, 10], rotation: [0, 90, 0], scale: [3, 1, 0.1]}
  - {extends: covers/_box, position: [0, 0.5, 8.5], rotation: [0, 180, 0], scale: [3, 1, 0.1]}
  - {extends: covers/_box, position: [-1.5, 0.5, 10], rotation: [0, 270, 0], scale: [3, 1, 0.1]}
  - {extends: combat/search_zone, position: [-20, 1, 0], scale: [1, 2, 6]}
)");
  SpawnUnaware("gunner");
  StepSeconds(0.5F);
  const SearchGraph graph = GlobalSearchCache::Generated();
  ASSERT_EQ(graph.Points.size(), 4 * 4 + 3U);
  EXPECT_EQ(graph.Blocks.size(), 2U);
  for (int i = 1; i < 16; ++i) EXPECT_EQ(graph.Points[i].Left, i - 1);
  EXPECT_LT(Distance(graph.Points.back().Position, {-20, 0, 3}), 0.01);

  WriteBattlefield("empty_field", kNavigation);
  LoadScene("empty_field");
  const auto brain = SpawnUnaware("gunner");
  EXPECT_TRUE(GlobalSearchCache::Generated().Points.empty());
  brain->Owner()->Send("OnSpawn", Ref<Actor>());
  ASSERT_EQ(brain->State(), search);
  StepUntil([&] { return brain->State() == idle; }, 0.2F);
}

}  // namespace
}  // namespace Mirelock
