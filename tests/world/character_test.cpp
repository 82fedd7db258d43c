/*
 * Checks the body that creatures share: falling, walking, finding a way round a wall, pausing,
 * striking and coming back from a save. Bodies are put on the ground or above it, given one order
 * and stepped until a condition holds, with the elapsed seconds compared where pace matters. The
 * last two tests enter the scene again to see what the records restore.
 */
#include "data/assets/character_data.h"
#include "engine/navigation/nav_surface.h"
#include "world/creature_fixture.h"
#include "world/objects/selectable.h"

namespace Thornvale {
namespace {

using namespace engine;
using namespace support;

using CreatureBody = CreatureTest;

TEST_F(CreatureBody, FallsToTheGroundWalksToAPointAndStops) {
  const auto body = PutBody({5, 3, 0});
  StepUntil([&] { return body->IsGrounded(); }, 2);
  body->MoveTo({5, 0, 8});
  // About 8 units in 4.3 s, close to 2 units a second.
  EXPECT_NEAR(StepUntil([&] { return !body->IsTryMoving(); }), 4.3, 0.4);
  EXPECT_LT(Distance(body->Position(), Vec3(5, 0, 8)), 0.35F);
  EXPECT_GT(body->Forward().z, 0.99F);
}

TEST_F(CreatureBody, GetsRoundAWallByFeelOrByPathButIsStuckGoingStraight) {
  // Three units wide and centred on the straight line from start to goal, halfway along.
  Build("{static: true, position: [10, 1, 4], components: {BoxCollider: {size: [3, 2, 0.5]}}}");
  Build("{static: true, position: [10, -0.5, 0], components: {BoxCollider: {size: [20, 1, 30]}, NavSurface: {}}}");
  const Vec3 start(10, 0, 0);
  const Vec3 goal(10, 0, 8);
  for (const char* settings : {"avoid_obstacles: true", "use_navmesh: true"}) {
    const auto body = PutBody(start, settings);
    StepSeconds(0.6F);
    body->MoveTo(goal);
    EXPECT_TRUE(StepsTo([&] { return Distance(body->Position(), goal) < 0.5F; }, 15)) << settings;
    DestroyImmediately(body->Owner());
  }
  const auto body = PutBody(start);
  body->DirectMoveTo(goal);
  EXPECT_TRUE(StepsTo([&] { return body->IsStuck(); }, 4));
  // Still on the near side of the wall, so it was held there and did not slip through.
  EXPECT_LT(body->Position().z, 4);
}

TEST_F(CreatureBody, StandsStillWhilePausedOrCulled) {
  const auto body = PutBody({5, 0, 0});
  const auto drift_in_a_second = [&] {
    // Lets the change just made take effect, so that only later movement is measured.
    Step(4);
    const Vec3 from = body->Position();
    StepSeconds(1);
    return Distance(from, body->Position());
  };
  body->MoveTo({5, 0, 30});
  StepSeconds(1);
  TheGame::Get()->Pause();
  EXPECT_LT(drift_in_a_second(), 0.01F);
  TheGame::Get()->Unpause();
  EXPECT_GT(drift_in_a_second(), 1.8F);
  // Stands in for culling: switching the selectable off must stop the walk just as a pause does.
  body->GetSelectable()->SetActive(false);
  EXPECT_LT(drift_in_a_second(), 0.01F);
}

TEST_F(CreatureBody, StrikesAtItsPaceMissesWhatStepsAwayAndStopsAtTheKill) {
  const auto body = PutBody({5, 0, 0});
  const auto victim = Put<Destructible>("creatures/_creature", {5, 0, 3}, "Destructible: {hp: 30, hp_regen: 0}");
  int strikes = 0;
  body->onAttack.Add(body.Get(), [&] { ++strikes; });
  // An attack on itself is refused and leaves no target.
  body->Attack(body->GetDestructible());
  EXPECT_FALSE(body->HasAttackTarget());

  body->Attack(victim);
  StepUntil([&] { return strikes == 1; });
  // The blow lands half a second after the strike begins and takes 10 of the 30. The next strike
  // begins 3.5 s later, which makes 4 s from strike to strike.
  EXPECT_NEAR(StepUntil([&] { return victim->hp == 20; }), 0.5, 0.05);
  EXPECT_NEAR(StepUntil([&] { return strikes == 2; }), 3.5, 0.1);
  // Moved off between the start of the second strike and its blow, so the blow misses and 20
  // remain. With no regeneration the numbers stay exact.
  victim->Owner()->Translate({0, 0, 4});
  StepSeconds(1);
  EXPECT_EQ(victim->hp, 20);

  StepUntil([&] { return victim->IsDead(); }, 12);
  EXPECT_FALSE(body->HasTarget());
}

TEST_F(CreatureBody, APlacedOneComesBackWhereItStoodUnlessItDied) {
  Put<Character>("creatures/_creature", {5, 0, 0}, "", "walker")->MoveTo({9, 0, 0});
  const auto doomed = Put<Character>("creatures/deer", {-5, 0, 0}, "", "doomed");
  StepSeconds(4);
  doomed->Kill();
  EXPECT_EQ(player->SaveData()->GetKillCount("野鹿"), 1);
  // A dead body is still found as the nearest but no longer counted in range.
  EXPECT_EQ(Character::GetNearest(doomed->Position(), 1), doomed);
  EXPECT_EQ(Character::CountInRange(doomed->Position(), 1), 0);

  Enter();
  // Placed at its first spot under the same UID, yet it must turn up near x 9, where it had
  // walked. The deer recorded as dead must vanish.
  const auto walker = Put<Character>("creatures/_creature", {5, 0, 0}, "", "walker");
  const auto ghost = Put<Character>("creatures/deer", {-5, 0, 0}, "", "doomed");
  Step(2);
  EXPECT_NEAR(walker->Position().x, 9, 0.35);
  EXPECT_FALSE(ghost);
}

TEST_F(CreatureBody, ATrainedOneLivesByItsRecordInItsOwnScene) {
  const std::string uid = Character::Create(CharacterData::Get("骏马"), {6, 0, 2})->GetUID();
  Enter();
  const auto horse = Character::GetByUID(uid);
  ASSERT_TRUE(horse);
  EXPECT_LT(Distance(horse->Position(), Vec3(6, 0, 2)), 0.1F);

  // A record that belongs to another scene must not be spawned in this one.
  horse->SaveData()->scene = "elsewhere";
  EXPECT_FALSE(Character::Spawn(uid));
  horse->Kill();
  EXPECT_FALSE(PlayerData::Get()->GetCharacter(uid));
  EXPECT_FALSE(PlayerData::Get()->IsObjectRemoved(uid)) << "it went with its record, and needs no mark";
}

}  // namespace
}  // namespace Thornvale
