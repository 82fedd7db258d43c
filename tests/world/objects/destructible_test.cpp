/*
 * Follows destructibles from wound to death and on through reloads, together with the loot,
 * regrowth and spawners that depend on them, and the arrows that hurt them. Objects are placed
 * under fixed uids, and Enter loads the scene again while PlayerData keeps hit points, removals,
 * drops and timers under those uids. Placing the same uid after Enter therefore shows what was
 * saved. Hours are passed with PassHours, frames with the Step helpers.
 */
#include "world/objects/destructible.h"

#include "data/assets/spawn_data.h"
#include "data/items/craft_data.h"
#include "world/objects/projectile.h"
#include "world/objects/spawnable.h"
#include "world/objects/spawner.h"
#include "world/stations/storage.h"
#include "world/world_fixture.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using DestructibleTest = WorldTest;

TEST_F(DestructibleTest, WoundsAndDeathOutlastTheScene) {
  auto tree = Place<Destructible>("nature/pine", "pine", kSpot, "Destructible: {hp: 20, armor: 5}");
  tree->TakeDamage(3);
  tree->TakeDamage(9);
  // Armor is subtracted but a hit costs at least one point: 3 - 5 becomes 1 and 9 - 5 is 4, so 20
  // falls to 15.
  EXPECT_EQ(tree->hp, 15);
  StepSeconds(1);
  EXPECT_LT(Distance(tree->Position(), kSpot), 0.05f);

  Enter();
  tree = Place<Destructible>("nature/pine", "pine", kSpot, "Destructible: {hp: 20}");
  // The template says 20 again, but the saved 15 wins.
  EXPECT_EQ(tree->hp, 15);
  tree->TakeDamage(15);
  // The tree is already dead from the blow before, and a second death must not drop its wood
  // again.
  tree->Kill();
  EXPECT_EQ(Dropped("木材"), 4);

  Enter();
  // A dead uid is remembered as removed, so placing it gives an empty reference. The wood lies
  // there from the save and is not doubled.
  EXPECT_FALSE(Place<Destructible>("nature/pine", "pine"));
  EXPECT_EQ(Dropped("木材"), 4);
}

TEST_F(DestructibleTest, ExperienceIsForNearbyPlayersWhoStruckIt) {
  const auto xp = [this] { return player->SaveData()->GetXP("PlayerLevel"); };
  // The first rock dies with no attacker named, and the second is struck by the player but 21 m
  // away. Neither gives experience.
  Place<Destructible>("nature/rock", "by_chance")->TakeDamage(999);
  Place<Destructible>("nature/rock", "far", {21, 0, 0})->TakeDamage(player, 999);
  EXPECT_EQ(xp(), 0);
  Place<Destructible>("nature/rock", "near")->TakeDamage(player, 999);
  EXPECT_EQ(xp(), 6);
}

TEST_F(DestructibleTest, RegeneratesOnePointAnHourWhateverTheRate) {
  const auto tree = Place<Destructible>("nature/pine", "pine", kSpot, "Destructible: {hp: 20, hp_regen: 50}");
  tree->TakeDamage(3);
  PassHours(2.5f);
  // From 17, two whole hours bring 19, and the half hour adds nothing yet. The next three hours
  // would pass the maximum, so it stops at 20.
  EXPECT_EQ(tree->hp, 19);
  PassHours(3);
  EXPECT_EQ(tree->hp, 20);
}

TEST_F(DestructibleTest, EveryStartingStackOfABrokenChestSurvivesALoad) {
  const auto chest = Place<Destructible>("constructions/chest", "chest", kSpot, R"(Storage: {starting_items: [
      [items/绳子, 3], [items/燧石, 2], [{class: LootData, item: items/羽毛, quantity: 5}]]})");
  chest->Kill();
  Enter();
  // The stacks are counted after a load, so each needs a record of its own: three written under
  // one key would come back as one.
  EXPECT_EQ((std::vector{Dropped("绳子"), Dropped("燧石"), Dropped("羽毛")}), (std::vector{3, 2, 5}));
}

TEST_F(DestructibleTest, AFelledTreeGrowsBackNearbyAndIsKept) {
  const auto pines = Row<SpawnData>("spawns/松树");
  Place<Destructible>("nature/pine", "pine", kSpot, "Regrowth: {duration: 2}")->Kill();
  PassHours(1.5f);
  // Regrowth takes 2 hours, so nothing stands at 1.5 and one pine stands at 2.5, within 3.1 m of
  // the old one.
  EXPECT_EQ(SObject::CountSceneObjects(pines), 0);
  PassHours(1);
  EXPECT_EQ(SObject::CountSceneObjects(pines, kSpot, 3.1f), 1);

  Enter();
  ASSERT_EQ(SObject::CountSceneObjects(pines), 1);
  Spawnable::GetAllOf(pines)[0]->GetComponent<Destructible>()->Kill();
  Enter();
  EXPECT_EQ(SObject::CountSceneObjects(pines), 0);
  // Only the scene's own pine is marked as gone: the one that grew back went with its record, and a mark for each
  // fallen tree would pile up in the save over the days.
  EXPECT_EQ(PlayerData::Get()->removed_objects.Keys(), std::vector<std::string>{"pine"});
}

TEST_F(DestructibleTest, TreesGrowBackUnderOpenSkyWhateverPassesOverTheirSpot) {
  const auto pines = Row<SpawnData>("spawns/松树");
  // The roof is 6 wide and centred 3 m along x, so it covers the side from kSpot.x upwards and
  // leaves the other side open.
  Build(fmt::format("{{name: Roof, position: [{}, 3, {}], components: {{BoxCollider: {{size: [6, 1, 12]}}}}}}",
                    kSpot.x + 3, kSpot.z));
  constexpr int kPines = 4;
  for (int i = 0; i < kPines; ++i) {
    // The high max lets four trees regrow around one spot without the earlier ones using up the
    // room.
    Place<Destructible>("nature/pine", fmt::format("pine{}", i), kSpot, "Regrowth: {duration: 2, max: 99}")->Kill();
  }
  const auto& records = PlayerData::Get()->world_regrowth;
  ASSERT_EQ(records.size(), kPines);
  // The place is chosen and recorded when the tree dies, so the roof can be checked before any
  // time has passed.
  for (const auto& [uid, record] : records) EXPECT_LE(Vec3(record->pos).x, kSpot.x) << uid << " is under the roof";

  // A rabbit that happens to sit on a spot when it comes due.
  const Vec3 sat_on = records.Values().front()->pos;
  Build(fmt::format("{{layer: 12, position: [{}, 0.5, {}], components: {{BoxCollider: {{size: 0.6}}}}}}", sat_on.x,
                    sat_on.z));
  PassHours(2.5f);
  // Four trees in spite of the body on one spot: what stands there when the time comes doesn't
  // cancel a regrowth.
  EXPECT_EQ(SObject::CountSceneObjects(pines), kPines);
}

TEST_F(DestructibleTest, ASpawnerKeepsItsTimerAndStopsWhenFull) {
  const auto place = [] {
    Place<Spawner>("spawner", "nest", kSpot,
                   "Spawner: {spawn_data: [items/羽毛], spawn_interval: 2, spawn_max: 2, spawn_radius: 3}");
  };
  place();
  PassHours(1.5f);
  Enter();
  place();
  PassHours(1);
  // 1.5 h before the load and 1 h after it pass the interval of 2. A timer begun again would stand
  // at 1 and have spawned nothing.
  EXPECT_EQ(Dropped("羽毛"), 1);
  PassHours(7);
  // Seven more hours hold three more intervals, but two feathers lie there already and spawn_max
  // is 2.
  EXPECT_EQ(Dropped("羽毛"), 2);
}

TEST_F(DestructibleTest, ASpawnerSavesItsTimerAsItStandsAfterAnAttempt) {
  Place<Spawner>("spawner", "nest", kSpot, "Spawner: {spawn_data: [items/羽毛], spawn_interval: 2, spawn_radius: 3}");
  TheGame::Get()->SetGameSpeedMultiplier(150);
  // Steps frame by frame and stops as soon as the feather is there, so the timer is read right
  // after the attempt. A longer wait would hide a late save.
  ASSERT_TRUE(StepsTo([] { return Dropped("羽毛") == 1; }, 5));
  // A save taken in the frame of the attempt must not bring the spawner back already due.
  EXPECT_LT(PlayerData::Get()->GetCustomFloat("nest_timer"), 0.5f);
}

TEST_F(DestructibleTest, AnArrowPassesItsShooterAndSceneryAndHurtsOnlyTheFirstTarget) {
  const auto target = [](std::string_view uid, float x) {
    return Place<Destructible>("nature/pine", uid, {x, 0, 5}, "Destructible: {attack_melee_only: false}");
  };
  const auto archer = target("archer", 0);
  const auto scenery = Place<Destructible>("nature/pine", "scenery", {2, 0, 5});
  const auto first = target("first", 5);
  // The two targets are 0.1 m apart, so the arrow can meet both in one frame.
  const auto second = target("second", 5.1f);
  const auto arrow = Projectile::Launch(Content::Template("world/arrow"), {0, 1.5f, 5}, kRight, 7);
  // The arrow starts inside the archer, so the shooter has to be set before the first step or the
  // archer would be hit.
  arrow->shooter = archer;
  StepUntil([&] { return !arrow; }, 1);

  const auto lost = [](Ref<Destructible> one) { return one->GetMaxHP() - one->hp; };
  EXPECT_EQ(lost(archer) + lost(scenery), 0);
  // The losses are added up because either target may be met first: 7 means one hit, 14 would mean
  // two.
  EXPECT_EQ(lost(first) + lost(second), 7);
}

TEST_F(DestructibleTest, ACurvedShotBendsIntoItsAimAndOnlyThenFalls) {
  const Vec3 from(10, 1.5f, 10);
  const auto arrow = Projectile::Launch(Content::Template("world/arrow"), from, kRight, 1);
  arrow->speed = 10;
  arrow->SetInitialCurve(kForward, 10);  // 12.5 m, so 1.25 s.
  StepSeconds(1.25f);
  // Half of the way along each heading, since the blend is not made unit length, and no drop yet.
  const Vec3 flown = arrow->Owner()->Position() - from;
  EXPECT_NEAR(flown.x, 6.25f, 0.2f);
  EXPECT_NEAR(flown.z, 6.25f, 0.2f);
  EXPECT_NEAR(flown.y, 0, 0.01f);
  StepSeconds(0.5f);
  EXPECT_LT(arrow->Owner()->Position().y, from.y - 0.05f);
  // Z has stopped growing, so the arrow now flies along its aim, and the drop has begun.
  EXPECT_NEAR(arrow->Owner()->Position().z - from.z, 6.25f, 0.2f);
}

}  // namespace
}  // namespace Thornvale
