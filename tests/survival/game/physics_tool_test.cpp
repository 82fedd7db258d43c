/*
 * Checks ground probing, layer masks and path queries on small scenes built from inline YAML,
 * whose box sizes give the expected heights by plain arithmetic. The scenes are stepped before
 * they are queried, so that colliders and the navigation surface are in place. The layer
 * arithmetic needs no scene at all.
 */
#include "survival/tools/physics_tool.h"
#include "survival/tools/nav_mesh_tool.h"

#include "support/fixture.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

TEST(PhysicsTool, GroundIsTheTopmostSolidAndNeverTheBodyItself) {
  Build(R"(
children:
  - {layer: 9, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
  - {name: Roof, position: [5, 2, 0], components: {BoxCollider: {size: [2, 1, 2]}}}
  - {name: Zone, position: [-5, 2, 0], components: {BoxCollider: {size: [2, 1, 2], trigger: true}}})");
  const auto body = Build("{position: [0, 6, 5], components: {BoxCollider: {size: [1, 1, 1]}}}");
  Step(2);

  const LayerMask floor = LayerMask::Of(9);
  EXPECT_NEAR(PhysicsTool::FindGroundPosition({-5, 1, 0}, 5, floor).value().y, 0, 0.01);
  // The roof's top is at 2 + 0.5 = 2.5, above the starting height of 1, so the search also covers
  // what lies over the given point.
  EXPECT_NEAR(PhysicsTool::FindGroundPosition({5, 1, 0}, 5).value().y, 2.5, 0.01);
  // The roof is not on the floor layer, yet the answer is empty rather than the floor at 0: a
  // solid on top hides the ground below it even when the mask leaves that solid out.
  EXPECT_FALSE(PhysicsTool::FindGroundPosition({5, 1, 0}, 5, floor));

  // From height 7, a reach of 2 meets only the body's own box, which spans 5.5 to 6.5 and does not
  // count.
  EXPECT_FALSE(PhysicsTool::DetectGround(body, {0, 7, 5}, 2, 0.2F, kAllLayers));
  // The distance is the ground's height minus the body's, 0 - 6 = -6, and is not measured from the
  // probe's start at 7.
  EXPECT_NEAR(PhysicsTool::DetectGround(body, {0, 7, 5}, 8, 0.2F, floor).value().distance, -6, 0.01);
}

TEST(PhysicsTool, OnlyTheShortRaysMakeABodyStandAndTheirGroundIsAveraged) {
  Build(R"(
children:
  - {layer: 9, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
  - {name: Step, layer: 9, position: [1, 0.25, 0], components: {BoxCollider: {size: [1, 0.5, 1]}}})");
  const auto body =
      Build("{position: [-5, 3, 0], children: [{name: Foot, components: {BoxCollider: {size: [1, 1, 1]}}}]}");
  Step(2);
  const LayerMask floor = LayerMask::Of(9);

  // A reach of 2.5 from height 3 ends half a metre above the floor. With 3.2 the short rays get
  // there too, and the body stands.
  EXPECT_FALSE(PhysicsTool::DetectGround(body, {-5, 3, 0}, 2.5F, 0.2F, floor)) << "the longer ray alone";
  const auto flat = PhysicsTool::DetectGround(body, {-5, 3, 0}, 3.2F, 0.2F, floor).value();
  EXPECT_NEAR(flat.distance, -3, 0.01);
  EXPECT_NEAR(Distance(flat.normal, kUp), 0, 1e-4);

  // Over the step's edge, one ray of six finds it: (0.5 + 5 × 0) / 6 above the floor.
  const auto edge = PhysicsTool::DetectGround(body, {0.3F, 3, 0}, 3.2F, 0.4F, floor).value();
  // The step covers x from 0.5 to 1.5 with its top at 0.5. The centre ray at 0.3 misses it, but
  // one 0.4 further out, at 0.7, lands on it.
  EXPECT_NEAR(edge.distance, 0.5F / 6 - 3, 0.01);

  // Its own colliders, also a child's, are never ground.
  EXPECT_FALSE(PhysicsTool::DetectGround(body, {-5, 4, 0}, 1.2F, 0.2F, kAllLayers));
  // The floor ends at x = 10, so there is nothing below this point and the result is empty.
  EXPECT_FALSE(PhysicsTool::FindGroundPosition({30, 0, 0}, 5));
}

TEST(PhysicsTool, LayerArithmetic) {
  // Bits 9, 4 and 0 are set, and the layers come back highest first.
  EXPECT_THAT(PhysicsTool::LayerMaskToLayers(LayerMask{0b10'0001'0001}), testing::ElementsAre(9, 4, 0));
  const std::vector<int> every = PhysicsTool::LayerMaskToLayers(kAllLayers);
  ASSERT_EQ(every.size(), 32U);
  EXPECT_EQ(every.front(), 31);
  EXPECT_EQ(every.back(), 0);
  EXPECT_THAT(PhysicsTool::LayerMaskToLayers(LayerMask{}), testing::IsEmpty());

  // Layer numbers wrap at 32, so 33 becomes 33 - 32 = 1.
  EXPECT_EQ(PhysicsTool::LayerToLayerMask(33), LayerMask::Of(1));
  EXPECT_TRUE(PhysicsTool::IsLayerInLayerMask(31, kAllLayers)) << "the highest layer counts like any other";
  EXPECT_FALSE(PhysicsTool::IsLayerInLayerMask(4, LayerMask::Of(9)));
  EXPECT_FALSE(PhysicsTool::IsAnyLayerInLayerMask({}, kAllLayers));
  EXPECT_TRUE(PhysicsTool::IsAnyLayerInLayerMask({3, 9}, LayerMask::Of(9)));

  // A normal with negative y is negated as a whole, not just in y. One with y = 0 stays as it is.
  EXPECT_EQ(PhysicsTool::FlipNormalUp({0.6F, -0.8F, 0}), Vec3(-0.6F, 0.8F, 0));
  EXPECT_EQ(PhysicsTool::FlipNormalUp({1, 0, 0}), Vec3(1, 0, 0));
}

TEST(NavMeshTool, AnswersBeforeItReturnsAndTellsAPartialPathFromAWholeOne) {
  Build("{static: true, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}, NavSurface: {}}}");
  Step(2);
  std::vector<NavMeshToolPath> answers;
  const auto ask = [&](Vec3 to) {
    NavMeshTool::CalculatePath({-5, 0, 0}, to, kWalkableArea,
                               [&](const NavMeshToolPath& path) { answers.push_back(path); });
  };
  ask({5, 0, 3});
  ask({40, 0, 0});
  // No step runs between the requests and this check, so both callbacks must have been called
  // inside CalculatePath.
  ASSERT_EQ(answers.size(), 2U);
  EXPECT_TRUE(answers[0].completed && answers[0].success);
  ASSERT_FALSE(answers[0].path.empty());
  EXPECT_LT(Distance(answers[0].path.front(), Vec3(-5, 0, 0)), 0.3F);
  // The target at x = 40 lies far off the floor, which ends at 10. The query still completes; only
  // success tells that the path does not reach its target.
  EXPECT_TRUE(answers[1].completed);
  EXPECT_FALSE(answers[1].success);
}

}  // namespace
}  // namespace Thornvale
