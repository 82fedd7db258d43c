/*
 * Places constructions in the player's scene and checks snapping, tint, support, saving, ladders
 * and doors. A building either comes finished from Erect or starts as a Ghost, which follows
 * SetBuildPosition until FinishBuild turns it into a solid, saved object. What a ghost may do
 * depends on what already stands in the scene, so the order in which things are finished matters.
 */
#include "world/objects/construction.h"

#include "data/assets/construction_data.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "survival/player/player_character_climb.h"
#include "world/objects/buildable.h"
#include "world/objects/ladder.h"
#include "world/objects/selectable.h"
#include "world/world_fixture.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

class ConstructionTest : public WorldTest {
 protected:
  // Goes straight to a finished building: build mode, with its snapping and its check for room, is
  // left out.
  static Ref<Construction> Erect(const std::string& id, Vec3 at = kSpot) {
    return Construction::Create(ConstructionData::Get(id), at);
  }

  Ref<Buildable> Ghost(const std::string& id, Vec3 at, float yaw = 0) const {
    const auto ghost = Construction::CreateBuildMode(ConstructionData::Get(id), at)->GetBuildable();
    ghost->StartBuild(player);
    ghost->Owner()->SetEulerAngles({0, yaw, 0});
    // The position comes last because this call also snaps the yaw, so the angle has to be set by
    // then.
    ghost->SetBuildPosition(at);
    return ghost;
  }
};

TEST_F(ConstructionTest, EveryShippedKindCanBeBuiltSavedAndTornDown) {
  const auto rows = ConstructionData::GetAll();  // A load refills the table.
  for (const auto row : rows) {
    SCOPED_TRACE(row->id);
    const auto ghost = Ghost(row->id, kSpot);
    Step();
    EXPECT_TRUE(ghost->CheckIfCanBuild());
    // A ghost is neither counted nor saved. Both begin with FinishBuild.
    EXPECT_EQ(CraftData::CountSceneObjects(row), 0);
    EXPECT_TRUE(PlayerData::Get()->built_constructions.empty());
    ghost->FinishBuild();

    Enter();
    StepSeconds(0.6f);
    // The scene was loaded anew, so the one building found here was made from its saved record.
    ASSERT_EQ(CraftData::CountSceneObjects(row), 1);
    // Killing it also clears the spot and the record, so that the next row starts with free
    // ground.
    Construction::GetNearest(kSpot, 1)->Kill();
    Step();
    EXPECT_TRUE(PlayerData::Get()->built_constructions.empty());
    EXPECT_EQ(player->SaveData()->GetKillCount(row->id), 1);
  }
}

TEST_F(ConstructionTest, WallsSnapToTheGridAndMeetEndToEndAndAtCorners) {
  const auto wall = Ghost("木墙", {4.5f, 0, 5.5f}, 44);
  // Both coordinates are halfway: 4.5 goes down to 4 and 5.5 up to 6. The yaw of 44 goes back to
  // 0, being just short of half a quarter turn.
  EXPECT_EQ(wall->Position(), Vec3(4, 0, 6));
  EXPECT_NEAR(Angle(wall->Forward(), kForward), 0, 0.1);
  wall->FinishBuild();

  // A wall 1 m along overlaps the first, while one 2 m along just touches its end. Yaw 46 turns
  // the third across, so it meets the first at a corner.
  EXPECT_FALSE(Ghost("木墙", {5, 0, 6})->CheckIfCanBuild());
  EXPECT_TRUE(Ghost("木墙", {2, 0, 6})->CheckIfCanBuild());
  EXPECT_TRUE(Ghost("木墙", {5, 0, 7}, 46)->CheckIfCanBuild());
}

TEST_F(ConstructionTest, AGhostIsRedOffTheFloorAndLeavesOthersUntinted) {
  const auto material = [](Ref<Component> object) {
    return object->GetComponentInChildren<MeshRenderer>()->SharedMaterial();
  };
  const auto built = Erect("木箱");
  const auto ghost = Ghost("木箱", {60, 0, 0});
  Step();
  EXPECT_EQ(material(ghost)->color, (Color{0.9f, 0, 0, 0.5f}));
  // Buildings of one kind can share a material, so the tint has to go on the ghost's own copy or
  // this finished chest would turn red too.
  EXPECT_EQ(material(built)->color, kWhite);

  ghost->SetBuildPosition(player->Position());
  Step();
  EXPECT_EQ(material(ghost)->color, kWhite.WithAlpha(0.5f));
  ghost->FinishBuild();
  // Read without a step: FinishBuild itself restores the colour and the opaque blending.
  EXPECT_EQ(material(ghost)->color, kWhite);
  EXPECT_FALSE(material(ghost)->CurrentBlending().IsSeeThrough());
}

TEST_F(ConstructionTest, WhatStandsOnADeckIsLiftedOntoItAndFallsWithIt) {
  const auto lookout = Erect("瞭望台");
  const auto torch = Ghost("火炬", kSpot + kUp * 2.0f);
  // The torch is asked for 2 m above the ground, inside the lookout, and is raised to the deck at
  // 3.
  EXPECT_NEAR(torch->Position().y, 3, 0.01);
  torch->FinishBuild();
  StepSeconds(1);
  // Lasting a second on the deck shows that the torch counts as supported, so its later loss is
  // due to the lookout's death.
  ASSERT_TRUE(torch);
  lookout->Kill();
  StepUntil([&] { return !torch; }, 1);
}

TEST_F(ConstructionTest, ThePlayerClimbsAPlacedLookoutFromTheOutside) {
  const auto lookout = Ghost("瞭望台", {0, 0, 2.5f});
  Step();
  lookout->FinishBuild();
  const auto ladder = lookout->GetComponentInChildren<Ladder>();
  // The lookout itself stands behind its ladder, so the way up is from the other side.
  EXPECT_TRUE(ladder->IsBackBlocked());

  StepSeconds(1);
  ladder->GetComponent<Selectable>()->Use(player, kZero);
  // A click on the deck while climbing sends the player up, and the climb ends once they are on
  // top.
  player->Climbing()->OnClickFloor({0, 3, 2.5f});
  StepUntil([&] { return !player->IsClimbing(); });
  StepSeconds(1);
  EXPECT_NEAR(player->Position().y, 3, 0.2);
}

TEST_F(ConstructionTest, ALadderIsBlockedOnlyBySomethingWithinAMetreOfItsSide) {
  const struct {
    float wall_z;
    bool front, back;
  } cases[] = {{0.8f, true, false}, {1.2f, false, false}, {-0.8f, false, true}};
  Ref<Ladder> ladder;
  float x = 10;
  for (const auto& [wall_z, front, back] : cases) {
    // Each case moves 5 m along, out of reach of the walls and ladders left by the earlier ones.
    x += 5;
    Build(fmt::format("{{position: [{}, 1, {}], components: {{BoxCollider: {{size: [2, 2, 0.2]}}}}}}", x, 20 + wall_z));
    ladder = Build<Ladder>(fmt::format(
        "{{position: [{}, 0, 20], components: {{Ladder: {{}}, Selectable: {{}}, BoxCollider: {{size: [1, 4, 0.1]}}}}}}",
        x));
    Step();
    EXPECT_EQ(ladder->IsFrontBlocked(), front) << wall_z;
    EXPECT_EQ(ladder->IsBackBlocked(), back) << wall_z;
    EXPECT_EQ(ladder->IsSideBlocked(kBack), back) << wall_z;
  }
  // The offset keeps just the part along the ladder's facing: x and height are dropped, and -0.5
  // along z stays 0.5 long instead of being made unit length.
  EXPECT_EQ(ladder->GetOffsetDir(ladder->Position() + Vec3(1, 2, 0)), kZero) << "level with it";
  EXPECT_NEAR(Distance(ladder->GetOffsetDir(ladder->Position() + Vec3(1, 2, -0.5f)), 0.5f * kBack), 0, 1e-5f);
}

TEST_F(ConstructionTest, ADoorLetsThePlayerThroughOnlyWhileOpen) {
  const auto door = Erect("木门", {0, 0, 2});
  const auto walk_to = [this](float z) {
    player->MoveTo({0, 0, z});
    StepSeconds(3);
    return player->Position().z;
  };
  // The door is at z 2, so a closed one stops the player short of it. Three seconds are enough for
  // the walk, as the same call passes 3 once it is open.
  EXPECT_LT(walk_to(4), 2);
  door->GetSelectable()->Use(player, kZero);
  EXPECT_GT(walk_to(4), 3);
  EXPECT_NEAR(door->Owner()->FindDescendant("Leaf")->LocalEulerAngles().y, 100, 1);
  door->GetSelectable()->Use(player, kZero);
  // The second use shut the door behind the player, who now can't get back past 2.
  EXPECT_GT(walk_to(0), 2);
}

}  // namespace
}  // namespace Thornvale
