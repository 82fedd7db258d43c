/*
 * Builds small worlds of static blocks, bakes a navigation mesh over them and checks paths,
 * nearest points and rays against distances worked out from the blocks. Block and Floor lay the
 * ground and the obstacles, and Surface adds the NavSurface that bakes them. The queries read the
 * baked mesh and not the colliders, so blocks go in before the surface, or Bake or BakeChanges has
 * to follow them. TileCensus tells which tiles such a bake replaced.
 */
#include "engine/navigation/navigation.h"

#include <map>
#include <set>

#include <gtest/gtest.h>
#include <recastnavigation/DetourNavMesh.h>

#include "engine/content/content.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/prelude.h"
#include "support/fixture.h"

namespace engine {
namespace {

// The mesh is made from cells, so its points lie close to the true floor and not exactly on it.
constexpr float kFloorTolerance = 0.2F;

Ref<SceneObject> Block(Vec3 center, Vec3 size,
                       std::string_view yaml = "{static: true, components: {BoxCollider: {}}}") {
  const Ref<SceneObject> block = Content::Build(yaml);
  // The size goes in as the scale, so a collider of unit size fills the block.
  block->SetLocalPose(center, kIdentity, size);
  return block;
}

// One metre thick with its centre at -0.5, so the top lies at y = 0.
void Floor(float side) { Block({0, -0.5F, 0}, {side, 1, side}); }

Ref<NavSurface> Surface(std::string_view fields = "") {
  // Doubled braces print as single ones: "cell_size: 0.1" becomes components: {NavSurface:
  // {cell_size: 0.1}}.
  return Content::Build(fmt::format("components: {{NavSurface: {{{}}}}}", fields))->GetComponent<NavSurface>();
}

TEST(Navigation, FailsQuietlyWithNoMeshAndOnceItIsGone) {
  const auto expect_nothing = [] {
    EXPECT_FALSE(Navigation::FindPath(kZero, kRight).IsValid());
    EXPECT_FALSE(Navigation::NearestPoint(kZero, 3));
    EXPECT_FALSE(Navigation::Raycast(kZero, 50.0F * kRight));
  };
  expect_nothing();
  const Ref<NavSurface> surface = Surface();
  // A surface with no ground under it has nothing to bake, and the queries must stay just as
  // quiet.
  expect_nothing();
  Floor(10);
  surface->Bake();
  EXPECT_TRUE(Navigation::FindPath(kZero, kRight).IsComplete());
  Scene::Clear();
  expect_nothing();
}

TEST(Navigation, APathGoesRoundAWallWithoutNeedlessCorners) {
  Floor(60);
  Block({0, 1.5F, 0}, {1, 3, 10});
  Surface();
  const Vec3 from(-25, 0, 1);
  const Vec3 to(25, 0, 2);
  const NavPath path = Navigation::FindPath(from, to);

  ASSERT_TRUE(path.IsComplete());
  EXPECT_LT(Distance(path.corners.front(), from), kFloorTolerance);
  EXPECT_LT(Distance(path.corners.back(), to), kFloorTolerance);
  // The wall ends at z = 5. Passing it at about 5.3 takes 25.4 + 25.2 = 50.6 m, so 52 leaves
  // little room for detours.
  EXPECT_LT(path.Length(), 52);
  // Leaves out the first and last corner, which are the start and the goal. The absolute values
  // allow a turn at either end of the wall.
  for (const Vec3& corner : std::span(path.corners).subspan(1, path.corners.size() - 2)) {
    EXPECT_LT(std::abs(corner.x), 1.5F);
    EXPECT_NEAR(std::abs(corner.z), 5.3F, 0.3F);
  }
  // This line crosses x = 0 at about z = 16.7, clear of the wall, so start and goal are the only
  // corners.
  EXPECT_EQ(Navigation::FindPath({-28, 0, 8}, {27, 0, 25}).corners.size(), 2U);
}

TEST(Navigation, ACutOffGoalGivesAPartialPathAndAFarOneNone) {
  Floor(20);
  // As long as the floor is wide, so it cuts the mesh in two.
  Block({0, 1.5F, 0}, {1, 3, 20});
  Surface();
  const NavPath path = Navigation::FindPath({-5, 0, 0}, {5, 0, 0});
  ASSERT_EQ(path.status, NavPath::Status::kPartial);
  // The wall's face is at -0.5 and the mesh ends about 0.35 before it, to leave room for a body:
  // -0.85.
  EXPECT_NEAR(path.corners.back().x, -0.85F, 0.15F);
  EXPECT_FALSE(Navigation::FindPath({-5, 0, 0}, {-50, 0, 0}).IsValid());
  // The goal is in reach, but the mask leaves out the walkable area, so no ground is left to use.
  EXPECT_FALSE(Navigation::FindPath({-5, 0, 0}, {-6, 0, 0}, ~kWalkableArea).IsValid());
}

TEST(Navigation, ARampLeadsToTheFloorAboveAndTheMeshHugsIt) {
  Floor(40);
  Block({0, 2.9F, 4}, {8, 0.2F, 8});
  const Ref<SceneObject> ramp = Block({0, 1.4F, -4}, {3, 0.2F, 8.6F});
  // The ramp rises 3 m over 8 m, about 20.6 degrees. A positive pitch tips forward down, hence the
  // minus.
  ramp->SetEulerAngles({-std::atan2(3.0F, 8.0F) * kRadToDeg, 0, 0});
  Surface();

  const NavPath path = Navigation::FindPath({3, 0, 6}, {3, 3, 4});
  ASSERT_TRUE(path.IsComplete());
  // About 14 m back to the foot at z = -8 and 8.5 m up the ramp already make more than 20.
  EXPECT_GT(path.Length(), 20) << "the goal is straight overhead, but the way is by the foot of the ramp";
  for (int step = 0; step < 10; ++step) {
    const float along = -0.45F + 0.1F * static_cast<float>(step);
    // The point is in the block's own unit space: 0.5 is the top face, and `along` runs from -0.45
    // to 0.45 of its length.
    EXPECT_TRUE(Navigation::NearestPoint(ramp->PointToWorld({0, 0.5F, along}), kFloorTolerance)) << along;
  }
}

TEST(Navigation, TheNearestPointKeepsItsRadiusAndIsNeverInsideABlock) {
  Floor(30);
  Block({0, 4, 0}, {6, 8, 6});
  Surface();
  EXPECT_TRUE(Navigation::NearestPoint({8, 1, 0}, 1.1F));
  EXPECT_FALSE(Navigation::NearestPoint({8, 1, 0}, 0.8F));
  // At least 1 m sideways and 1.3 m down make about 1.64 m in a straight line, which is more than
  // 1.5.
  EXPECT_FALSE(Navigation::NearestPoint({16, 1.3F, 0}, 1.5F)) << "within 1.5 on each axis, but not in a straight line";
  // The point is inside the block, whose face is at 3; with the 0.35 m margin the nearest ground
  // is at 3.35.
  EXPECT_NEAR(Navigation::NearestPoint({1, 0, 0}, 3).value().x, 3.35F, 0.1F);
  EXPECT_TRUE(Navigation::NearestPoint({3.25F, 0, 0}, kFloorTolerance)) << "where a body stands in cover";
}

TEST(Navigation, ARayStopsAtAnEdgeAndMayStartFromOne) {
  Floor(20);
  Block({0, 1.5F, 0}, {1, 3, 10});
  Surface();
  const NavHit hit = Navigation::Raycast({-5, 0, 0}, {5, 0, 0}).value();
  EXPECT_LT(Distance(hit.point, {-0.85F, 0, 0}), kFloorTolerance);
  EXPECT_LT(Distance(hit.normal, kLeft), 0.05F);
  EXPECT_FALSE(Navigation::Raycast({-5, 0, 7}, {5, 0, 7}));
  // The start lies on the edge itself, but the ray leads away from it and must not count as
  // stopped at once.
  EXPECT_FALSE(Navigation::Raycast(hit.point, {-5, 0, 3}));
  // The rim of the floor ends a ray just as a wall does.
  EXPECT_TRUE(Navigation::Raycast({-5, 0, 0}, {-15, 0, 0}));
}

TEST(Navigation, OnlyStaticSolidCollidersOnItsLayersBlockTheWay) {
  const std::pair<std::string_view, bool> cases[] = {
      {"{static: true, components: {BoxCollider: {}}}", true},
      {"{static: true, components: {SphereCollider: {}}}", true},
      {"{static: true, components: {CapsuleCollider: {}}}", true},
      {"{components: {BoxCollider: {}}}", false},
      {"{static: true, components: {BoxCollider: {trigger: true}}}", false},
      {"{static: true, components: {BoxCollider: {enabled: false}}}", false},
      {"{static: true, active: false, components: {BoxCollider: {}}}", false},
      {"{static: true, layer: 4, components: {BoxCollider: {}}}", false},
      {"{static: true, components: {BoxCollider: {}, RigidBody: {}}}", false},
  };
  Floor(10);
  const Ref<NavSurface> surface = Surface("layers: [0]");
  // Every obstacle stands across the same ray, so a hit means that the bake took it in. It is
  // destroyed at once, or the next bake would still find it.
  for (const auto& [yaml, blocks] : cases) {
    const Ref<SceneObject> obstacle = Block({0, 1, 0}, Vec3(2), yaml);
    surface->Bake();
    EXPECT_EQ(Navigation::Raycast({-4, 0, 0}, {4, 0, 0}).has_value(), blocks) << yaml;
    DestroyImmediately(obstacle);
  }
}

/// Which tiles of the mesh were baked again since it was taken.
class TileCensus {
 public:
  explicit TileCensus(const Ref<NavSurface>& surface) : mesh_(surface->GetMesh()->Tiles()), refs_(Take()) {}

  // Detour gives a tile a new reference when it is removed and added again, so a changed reference
  // at a place means a new bake. The fresh census then becomes the base, and the next call reports
  // only what has changed since this one.
  std::set<std::pair<int, int>> Renewed() {
    std::set<std::pair<int, int>> renewed;
    const std::map<std::pair<int, int>, dtTileRef> now = Take();
    for (const auto& [place, ref] : now) {
      // Both maps cover the same grid, so the lookup finds every place and adds none.
      if (refs_[place] != ref) renewed.insert(place);
    }
    refs_ = now;
    return renewed;
  }

 private:
  std::map<std::pair<int, int>, dtTileRef> Take() const {
    std::map<std::pair<int, int>, dtTileRef> refs;
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) refs[{column, row}] = mesh_.getTileRefAt(column, row, 0);
    }
    return refs;
  }

  // 60 m of floor in tiles of 9.6 m is 6.25, hence seven to a side.
  static constexpr int kSide = 7;
  // Must stay above refs_: members are initialised in this order, and Take reads the mesh to fill
  // refs_. As a reference, it needs the mesh to outlive the census.
  const dtNavMesh& mesh_;
  std::map<std::pair<int, int>, dtTileRef> refs_;
};

TEST(Navigation, AColliderThatComesMovesOrGoesAfterTheBakeChangesOnlyTheTilesUnderIt) {
  // Tiles of 9.6 m from -30: the middles of columns 2 and 3 are at -6 and 3.6.
  Floor(60);
  const Ref<NavSurface> surface = Surface("cell_size: 0.1");
  surface->Bake();
  // Taken after the full bake, so that only later changes count as renewed.
  TileCensus tiles(surface);
  const auto walkable = [](Vec3 point) { return Navigation::NearestPoint(point, 0.3F).has_value(); };
  const Vec3 first(3.6F, 0, 3.6F);
  const Vec3 second(-6, 0, 3.6F);
  const Vec3 from = first + 6.0F * kBack;
  const Vec3 to = first + 6.0F * kForward;

  const Ref<SceneObject> pillar = Block(first + 1.5F * kUp, {1, 3, 1});
  support::Step();  // Starts baking its tiles.
  EXPECT_EQ(Navigation::FindPath(from, to).corners.size(), 2U) << "the old tiles answer until the new ones are done";
  // Completes the tiles that the step began, so the checks below read the new ground.
  surface->BakeChanges();
  EXPECT_FALSE(walkable(first));
  const NavPath path = Navigation::FindPath(from, to);
  EXPECT_TRUE(path.IsComplete());
  EXPECT_GT(path.corners.size(), 2U);
  EXPECT_GT(path.Length(), 12);
  EXPECT_EQ(tiles.Renewed(), (std::set<std::pair<int, int>>{{3, 3}}));

  // Two centimetres, well under a cell of 0.1 m.
  pillar->SetPosition(pillar->Position() + 0.02F * kRight);
  support::Step();
  surface->BakeChanges();
  EXPECT_TRUE(tiles.Renewed().empty()) << "a shake keeps the ground as it is";

  pillar->SetPosition(second + 1.5F * kUp);
  // No step comes between, so BakeChanges has to notice the move by itself.
  surface->BakeChanges();
  EXPECT_TRUE(walkable(first));
  EXPECT_FALSE(walkable(second));
  // Both the tile that the pillar left and the one that it reached are baked again.
  EXPECT_EQ(tiles.Renewed(), (std::set<std::pair<int, int>>{{2, 3}, {3, 3}}));

  Destroy(pillar);
  support::Step();
  surface->BakeChanges();
  EXPECT_TRUE(walkable(second));
  EXPECT_EQ(Navigation::FindPath(from, to).corners.size(), 2U);
  EXPECT_EQ(tiles.Renewed(), (std::set<std::pair<int, int>>{{2, 3}}));
}

TEST(Navigation, TheLargestWorldIsCrossedFromCornerToCorner) {
  Floor(440);
  Block({0, 1.5F, 0}, {300, 3, 1});
  Surface();
  const NavPath path = Navigation::FindPath({-215, 0, -215}, {215, 0, 215});
  EXPECT_TRUE(path.IsComplete());
  // Round the wall's end at x = 150 it is about 424 + 225 = 649 m, against 608 m straight through.
  EXPECT_LT(path.Length(), 680);
}

}  // namespace
}  // namespace engine
