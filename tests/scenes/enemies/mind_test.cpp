/*
 * Tests how enemies decide, and how the parts that carry out the decisions behave. Tests of the
 * whole mind spawn a brain and watch its state. Tests of a single part switch the brain off, send
 * that part an order by name, and let a Probe on the same object record the orders and news that
 * come out. A state that is asked for is entered at a later step, so the tests step before they
 * read it. In the battlefield scenes the player serves as the threat at the origin.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "kit/battlefield.h"
#include "kit/first_person.h"
#include "scenes/combat/fps_scene.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/body/hit.h"
#include "scenes/enemies/mind/ai_assault.h"
#include "scenes/enemies/mind/ai_movement.h"
#include "scenes/enemies/mind/ai_sight.h"
#include "scenes/enemies/mind/ai_threat_control.h"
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

/// Notes the orders and news that pass on an enemy's object, when its own mind is switched off.
class Probe : public Component {
 public:
  // Holds the latest order alone and is empty until one comes; the lists below keep the order of
  // arrival.
  std::optional<Vec3> runTo;
  std::vector<Vec3> walksTo;
  std::vector<Vec3> investigated;
  int assaultStarts = 0;
  int assaultStops = 0;
  bool hasFinishedSearch = false;
  Threat threat;
  // When the threat was last named, which tells news that is still repeated from news that has
  // stopped. It is -1 until the first.
  float threatTime = -1;

  // Orders travel by name through Send, so a method that is not registered here would hear
  // nothing.
  static void Describe(Type<Probe>& type) {
    type.Method("ToRunTo", &Probe::ToRunTo);
    type.Method("ToWalkTo", &Probe::ToWalkTo);
    type.Method("OnPointInvestigated", &Probe::OnPointInvestigated);
    type.Method("OnAssaultStart", &Probe::OnAssaultStart);
    type.Method("OnAssaultStop", &Probe::OnAssaultStop);
    type.Method("ToSetThreat", &Probe::ToSetThreat);
    type.Method("OnFinishSearch", &Probe::OnFinishSearch);
  }

  void ToRunTo(Vec3 place) { runTo = place; }
  void ToWalkTo(Vec3 place) { walksTo.push_back(place); }
  void OnPointInvestigated(Vec3 place) { investigated.push_back(place); }
  void ToSetThreat(const Threat& told) {
    threat = told;
    threatTime = Time::SinceSceneLoad();
  }
  void OnAssaultStart() { ++assaultStarts; }
  void OnAssaultStop() { ++assaultStops; }
  void OnFinishSearch() { hasFinishedSearch = true; }
};
ENGINE_REGISTER(Probe);

/// An enemy whose brain decides nothing, so that each of its parts can be ordered alone.
Ref<Probe> SpawnMindless(const std::string& name, Vec3 position) {
  const Ref<CharacterMotor> enemy = SpawnEnemy(name, position);
  // Disabled rather than removed, so a test can still reach the brain and give it a threat.
  enemy->GetComponent<FighterBrain>()->SetEnabled(false);
  return enemy->Owner()->AddComponent<Probe>();
}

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
      SCOPED_TRACE(fmt::format("{} {}", scene, kind));
      // The wait below ends when health falls under 100, so the wounds from the previous kind have
      // to be healed first.
      Fighter().Health.Set(100);
      const auto enemy = Instantiate(Content::Template("enemies/" + kind), FPS_Scene::f_目标生成位置(), kIdentity);
      // The same value that the raid's own enemies have in their encounter.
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
    // The scene's own enemies would otherwise share the paths with the walker.
    for (const Ref<NPC> enemy : Scene::FindAll<NPC>()) DestroyImmediately(enemy->Owner());
    const std::vector<Ref<AIWaypoints>> paths = Scene::FindAll<AIWaypoints>();
    EXPECT_GE(paths.size(), 2U);
    for (const Ref<AIWaypoints> path : paths) {
      // Starts on the first stop, so the walk proper begins with the second.
      const auto walker = SpawnEnemy("goblin", path->Waypoints.front().Position);
      walker->GetComponent<AIWaypoints>()->Waypoints = path->Waypoints;
      // Leaves the walker without a threat, so that it follows its path.
      walker->GetComponent<FighterBrain>()->ToForget();
      // The stops have to be reached in the order of the path, each within its own time limit.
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
  // Both requests are made before the step, and the later one alone takes effect.
  brain->ToBecomeScared();
  brain->SetIdleAlertedState();
  Step();
  EXPECT_EQ(brain->State(), idleButAlerted);

  brain->ToEnterProcess(false);
  Step();
  // Neither cover nor attack may pull the brain out of a process; ToExitProcess does.
  brain->ToFindCover();
  brain->ToAttack(FPS_Player::actor);
  Step();
  EXPECT_EQ(brain->State(), process);
  brain->ToExitProcess();
  Step();
  EXPECT_NE(brain->State(), process);
}

TEST(EnemyMind, KeepsATargetItWasSetOnTillAFriendTellsOfAnotherAndTakesNoForgottenOneBack) {
  LoadBattlefield(kNavigation);
  const auto brain = SpawnUnaware("gunner");
  const auto intruder = SpawnEnemy("gunner", {30, 0, 30})->GetComponent<Actor>();
  // A different side makes the intruder an enemy of the brain, though it is of the same kind.
  intruder->Side = brain->GetComponent<Actor>()->Side + 1;
  const auto ally = SpawnBrain("gunner", {36, 0, 36});
  // The ally's mind is off, so the intruder stays its threat for the whole test and can be passed
  // on.
  ally->SetEnabled(false);
  ally->ToAttack(intruder);
  const Ref<Actor> player = FPS_Player::actor;

  brain->ToAttack(player);
  // Sight, a hit, a noise and a friend's wound all point to the intruder, and none of them may
  // replace the chosen target. Only the friend's report of a known enemy does.
  brain->Owner()->Send("OnSeeActor", intruder);
  brain->Owner()->Send("OnHit", Hit({}, {}, 0, intruder->Owner(), brain->Owner(), HitType::Pistol));
  Alerts::Broadcast(intruder->Position(), 100, true, intruder, true);
  brain->Owner()->Send("OnFriendHit", ally->GetComponent<Actor>());
  EXPECT_EQ(brain->Threat(), player);
  brain->Owner()->Send("OnFriendKnowsEnemy", ally->GetComponent<Actor>());
  EXPECT_EQ(brain->Threat(), intruder);

  brain->ToForget();
  // The same report that changed the target above has no effect once that target has been
  // forgotten.
  brain->Owner()->Send("OnFriendKnowsEnemy", ally->GetComponent<Actor>());
  EXPECT_FALSE(brain->Threat());
}

TEST(EnemyMind, PlacesANearNoiseExactlyAndGuessesAtAFarOne) {
  LoadBattlefield(kNavigation);
  const auto brain = SpawnUnaware("gunner");
  brain->Approximation = {};
  // Makes the player's noise at a place and answers how far off, measured level, the brain
  // believes it to be.
  const auto errorOfNoiseAt = [&](Vec3 place) {
    Alerts::Broadcast(place, 100, true, FPS_Player::actor, true);
    EXPECT_EQ(brain->Threat(), FPS_Player::actor);
    return Length(Flat(brain->LastKnownThreatPosition() - place));
  };
  // From (33, 33) this noise is about 18 metres away, and it is placed without error.
  EXPECT_EQ(errorOfNoiseAt({20, 0, 20}), 0);
  EXPECT_EQ(brain->State(), investigate);
  // The origin is about 47 metres away. The guess may miss by roughly 2.5 to 10 metres, and never
  // by nothing; it is random, hence the repeats.
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(errorOfNoiseAt(kZero), 6.25, 3.76);
}

TEST(EnemyMind, SeesIntoDarknessOnlyByALight) {
  // The dark zone lies round the player at the origin, while the enemy stands in the open, 10
  // metres off.
  LoadBattlefield(kNavigation + "  - {extends: combat/dark_zone, position: [0, 1, 0], scale: [4, 2, 4]}\n");
  StepSeconds(0.5F);
  const auto far = SpawnBrain("gunner", {0, 0, 10});
  StepSeconds(1);
  EXPECT_FALSE(far->Threat());
  // The light is put inside the zone, beside the player; nothing else changes, so it alone
  // explains the sighting.
  Build("{extends: combat/brazier, position: [-2, 0, 0]}");
  StepUntil([&] { return far->CanSeeTheThreat(); }, 1);
}

TEST(EnemyMind, AStoppedAssaultDoesNotReplaceTheNextState) {
  LoadBattlefield(kNavigation);
  const auto brain = SpawnBrain("skeleton", {0, 0, 20});
  // A certainty in place of a chance, so the test does not depend on luck.
  brain->GetComponent<AIAssault>()->TakeCoverChance = 1;
  // Two metres gained from z = 20 show that the charge is really under way before it is broken
  // off.
  StepUntil([&] { return brain->Position().z < 18; });
  ASSERT_EQ(brain->State(), assault);
  brain->ToBecomeScared();
  // Leaving the assault also stops it. The second step gives that stop time to do harm, if it were
  // to ask for a state of its own after the flight had begun.
  Step(2);
  EXPECT_EQ(brain->State(), flee);
}

TEST(EnemyMind, StandsAndFightsThenCirclesWhenNearAndTakesCoverWhenFar) {
  // The same fighter circles after its stand at 5 metres and takes cover at 12.
  for (const auto& [distance, next] : {std::pair{5.0F, circle}, {12.0F, takeCover}}) {
    LoadBattlefield(kNavigation);
    const auto brain = SpawnBrain("gunner", {0, 0, distance});
    StepUntil([&] { return brain->State() == standAndFight; }, 1);
    // Measures the stand from its first moment to its end, to be compared with the fighter's own
    // StandDuration.
    const float stood = StepUntil([&] { return brain->State() != standAndFight; }, 3);
    EXPECT_NEAR(stood, brain->StandDuration, 0.1F) << distance;
    EXPECT_EQ(brain->State(), next) << distance;
  }
}

TEST(EnemyMind, ChoosesTheNearestCoverThatSuitsEachOrder) {
  // The threat is the player at the origin. The nearest cover faces away from him; the next is too near the enemy
  // to switch to; the third lies far enough off, on the way to him.
  LoadBattlefield(kNavigation + R"(
  - {extends: covers/_box, position: [-3, 0.5, 17], scale: [2, 1, 0.1]}
  - {extends: covers/_box, position: [3, 0.5, 15.5], rotation: [0, 180, 0], scale: [2, 1, 0.1]}
  - {extends: covers/_box, position: [0, 0.5, 11], rotation: [0, 180, 0], scale: [2, 1, 0.1]}
)");
  const Ref<Probe> enemy = SpawnMindless("gunner", {0, 0, 20});
  // Without movement the enemy stays at z = 20, so the three orders are judged from the same
  // place, and the Probe records where it would have run.
  enemy->GetComponent<AIMovement>()->SetEnabled(false);
  // The places lie 0.35 metres from the cover's middle line, on its sheltered side: 17 - 0.35 =
  // 16.65 for the first, and 15.5 + 0.35 = 15.85 for the second. Along the cover they are as near
  // the enemy as they can be, but 0.3 metres in from the end: the first spans -4 to -2, which
  // gives -2.3. The third spans -1 to 1, so x = 0 is reached directly.
  const std::pair<Name, Vec3> orders[] = {{"ToTakeCover", {-2.3F, 0, 16.65F}},
                                          {"ToTakeCoverAgainst", {2.3F, 0, 15.85F}},
                                          {"ToSwitchCover", {0, 0, 11.35F}}};
  for (const auto& [order, place] : orders) {
    SCOPED_TRACE(std::string(order.Text()));
    // Cleared so that an order without an answer fails, and does not pass on the previous one's.
    enemy->runTo.reset();
    // This order alone carries a position, that of the threat to hide from.
    order == Name("ToTakeCoverAgainst") ? enemy->Owner()->Send(order, Vec3(kZero)) : enemy->Owner()->Send(order);
    Step(3);
    ASSERT_TRUE(enemy->runTo);
    EXPECT_LT(Length(Flat(*enemy->runTo - place)), 0.05F);
  }
}

TEST(EnemyMind, AGunnerChargesOnlyFromAfarAndStopsShortOfTheThreat) {
  LoadBattlefield(kNavigation);
  const auto spawnCharger = [](Vec3 position) {
    const Ref<Probe> charger = SpawnMindless("rifleman", position);
    // The assault part is added by the test, so a rifleman can be given the order to charge.
    charger->Owner()->AddComponent<AIAssault>();
    return charger;
  };
  const Ref<Probe> near = spawnCharger({0, 0, 6});
  near->Owner()->Send("ToStartAssault", Vec3(kZero));
  Step(2);
  // An order from too near is dropped without news: no start, and no stop either.
  EXPECT_EQ(near->assaultStarts + near->assaultStops, 0);
  EXPECT_FALSE(near->runTo);
  DestroyImmediately(near->Owner());

  const Ref<Probe> far = spawnCharger({0, 0, 10});
  far->Owner()->Send("ToStartAssault", Vec3(kZero));
  // No step lies between the order and this check, so the assault starts within the call itself.
  EXPECT_EQ(far->assaultStarts, 1);
  EXPECT_TRUE(far->runTo);
  StepUntil([&] { return far->assaultStops > 0; }, 5);
  // The charge ends 8 metres from the threat, which is why one from 6 metres has nothing to do.
  EXPECT_NEAR(Length(Flat(far->Position())), 8, 0.3F);
}

TEST(EnemyMind, AnAssaultTakenUpAgainGuardsOnlyForWhatWasLeft) {
  LoadBattlefield(kNavigation);
  const Ref<Probe> enemy = SpawnMindless("skeleton", {0, 0, 1.25F});
  enemy->GetComponent<FighterBrain>()->ToAttack(FPS_Player::actor);
  const Ref<AIAssault> assault = enemy->GetComponent<AIAssault>();
  const Ref<CharacterMotor> motor = enemy->GetComponent<CharacterMotor>();
  const auto start = [&] { enemy->Owner()->Send("ToStartAssault", FPS_Player::actor->Position()); };
  start();
  // Part of the guard passes here, and is to be counted after the assault has been stopped and
  // started again.
  StepSeconds(0.3F);
  ASSERT_FALSE(motor->IsPerformingMelee());
  enemy->Owner()->Send("ToStopAssault");
  start();
  // The player is no character who strikes back, so the shorter guard holds.
  const float guard = assault->MinBlockDuration + assault->PreHitFreezeDuration;
  // A guard begun afresh would last its full length, and this wait would be 0.3 seconds longer
  // than expected.
  EXPECT_NEAR(StepUntil([&] { return motor->IsPerformingMelee(); }, 3), guard - 0.3F, 0.1F);
}

TEST(EnemyMind, AHurtFighterInCoverDucksAndRisesAgainAtEachHit) {
  LoadBattlefield(kNavigation + "  - {extends: covers/sandbags, position: [3, 0, 16]}\n");
  const Vec3 start{3, 0, 20};
  // Turned toward the origin, so that it sees the player from the start.
  const auto brain =
      Instantiate(Content::Template("enemies/gunner"), start, LookRotation(-start))->GetComponent<FighterBrain>();
  brain->TakeCoverImmediatelyChance = 1;
  StepUntil(
      [&] {
        // Healed at each step, because the enemy shoots while the test waits for it to settle in
        // cover.
        Fighter().Health.Set(100);
        return brain->State() == fightInCover && brain->GetComponent<CharacterMotor>()->IsInCover();
      },
      20);
  Step();  // Into the state that was asked for.

  // Exactly at the limit for a retreat, so the next hit finds the fighter hurt enough to duck.
  brain->GetComponent<CharacterHealth>()->Health = brain->Retreat.Health;
  // Waits, reports a hit, and steps once more so that the state asked for has been entered when it
  // is read.
  const auto hitAfter = [&](float seconds) {
    StepSeconds(seconds);
    brain->Owner()->Send("OnHit", Hit({}, {}, 0, FPS_Player::actor->Owner(), brain->Owner(), HitType::Pistol));
    Step();
    return brain->State();
  };
  EXPECT_EQ(hitAfter(0), fightInCover);  // Too soon after it has got there.
  EXPECT_EQ(hitAfter(0.6F), hideInCover);
  // The same hit that sent it down brings it up again: staying down under fire would make the
  // cover a trap.
  EXPECT_EQ(hitAfter(0.6F), fightInCover);
}

TEST(EnemyMind, AnInvestigatorGoesRoundACoverToLookBehindIt) {
  // A wall with its cover on the near side of the origin; the enemy stands beyond it, a little to the right.
  LoadBattlefield(kNavigation + R"(
  - {name: Wall, static: true, position: [0, 0.75, 5.3], components: {BoxCollider: {size: [2, 1.5, 0.5]}}}
  - {extends: covers/_box, position: [0, 0.75, 5], scale: [2, 1.5, 0.1]}
)");
  const Ref<Probe> enemy = SpawnMindless("gunner", {1, 0, 10});
  // The place lies before the cover, on the side turned away from the enemy, so the wall has to be
  // walked round.
  const Vec3 asked{0, 0, 4};
  const Vec3 behind{0, 0, 4.65F};  // At the cover, where one who hides there would stand.
  enemy->Owner()->Send("ToInvestigatePosition", asked);
  ASSERT_EQ(enemy->walksTo.size(), 1U);
  // The wall ends at x = 1, the side on which the enemy stands, so the way leads 2 metres past
  // that end. The 3.95 is 0.7 metres further back than the hiding place at 4.65.
  EXPECT_LT(Length(Flat(enemy->walksTo[0] - Vec3(3, 0, 3.95F))), 0.1F);  // Past the nearer end, and back from it.

  StepUntil([&] { return enemy->walksTo.size() > 1; }, 20);
  EXPECT_LT(Length(Flat(enemy->walksTo[1] - behind)), 0.05F);
  // It has come round the wall before the second order sends it to the hiding place.
  EXPECT_LT(enemy->Position().z, 4.2F);
  // The place asked about is reported before the place that was looked at.
  StepUntil([&] { return std::ranges::count(enemy->investigated, asked) > 0; }, 10);
  Step();
  const auto report = std::ranges::find(enemy->investigated, asked);
  // The entry after the asked place is read below, so there has to be one.
  ASSERT_NE(report + 1, enemy->investigated.end());
  EXPECT_LT(Distance(report[1], behind), 0.05F);
}

TEST(EnemyMind, ThreatControlKeepsNamingALostThreatWhereItWasSeenForAWhile) {
  LoadBattlefield(kNavigation);
  const Ref<Probe> enemy = SpawnMindless("gunner", {0, 0, 10});
  // With its own sight off, the enemy knows just what the test sends it.
  enemy->GetComponent<AISight>()->SetEnabled(false);
  enemy->Owner()->AddComponent<AIThreatControl>();
  const Ref<Actor> player = FPS_Player::actor;
  enemy->Owner()->Send("OnSeeActor", player);
  Step();
  ASSERT_EQ(enemy->threat.Actor, player);

  const Vec3 seen = player->Position();
  enemy->Owner()->Send("OnUnseeActor", player);
  // The player moves on unseen; the position that is still reported must not follow.
  player->Owner()->SetPosition(seen + Vec3(5, 0, 0));
  const float lost = Time::SinceSceneLoad();
  StepSeconds(2.9F);
  // After 2.9 seconds the threat is still being named, at the place where it was last seen.
  EXPECT_NEAR(enemy->threatTime, Time::SinceSceneLoad(), 0.05F);
  EXPECT_LT(Distance(enemy->threat.Position, seen), 0.01F);
  StepSeconds(0.3F);
  // By 3.2 seconds it has fallen silent, and the last report came 3 seconds after the loss.
  EXPECT_NEAR(enemy->threatTime, lost + 3, 0.05F);
}

TEST(EnemyMind, ASearcherGoesAlongACoverPointByPointAndTheEndIsItsLast) {
  LoadBattlefield(kNavigation + R"(
  - {name: Wall, static: true, position: [0, 0.75, 10.3], components: {BoxCollider: {size: [3, 1.5, 0.5]}}}
  - {extends: covers/_box, position: [0, 0.75, 10], scale: [3, 1.5, 0.1]}
)");
  const Ref<Probe> enemy = SpawnMindless("gunner", {-4, 0, 8});
  StepSeconds(0.5F);  // The graph is made.
  enemy->Owner()->Send("ToSearch");
  StepUntil([&] { return enemy->hasFinishedSearch; }, 20);
  // A cover 3 metres long gives four points.
  ASSERT_EQ(enemy->investigated.size(), 4U);
  // The enemy comes from the left, so the points have to be visited from left to right, with no
  // turning back.
  for (size_t i = 1; i < 4; ++i) EXPECT_LT(enemy->investigated[i - 1].x, enemy->investigated[i].x) << i;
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
  // Four points for each of the four covers, and three in a single row for the zone: 16 + 3 = 19.
  ASSERT_EQ(graph.Points.size(), 4 * 4 + 3U);
  // The ring of covers is one block, and the distant zone is the other.
  EXPECT_EQ(graph.Blocks.size(), 2U);
  // The chain runs on across the corners, where points 4, 8 and 12 begin a new cover. Point 0 is
  // left out, as it has no point i - 1.
  for (int i = 1; i < 16; ++i) EXPECT_EQ(graph.Points[i].Left, i - 1);
  // The zone is 6 metres long about z = 0, so its last point lies on its very end.
  EXPECT_LT(Distance(graph.Points.back().Position, {-20, 0, 3}), 0.01);

  WriteBattlefield("empty_field", kNavigation);
  LoadScene("empty_field");
  const auto brain = SpawnUnaware("gunner");
  // The points of the previous scene must not linger, or a searcher would set out for covers that
  // are gone.
  EXPECT_TRUE(GlobalSearchCache::Generated().Points.empty());
  brain->Owner()->Send("OnSpawn", Ref<Actor>());
  ASSERT_EQ(brain->State(), search);
  // With no point to look at, the search gives up almost at once, and the enemy does not stay
  // stuck in it.
  StepUntil([&] { return brain->State() == idle; }, 0.2F);
}

}  // namespace
}  // namespace Mirelock
