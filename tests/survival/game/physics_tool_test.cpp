#include "survival/tools/physics_tool.h"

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
  EXPECT_NEAR(PhysicsTool::FindGroundPosition({5, 1, 0}, 5).value().y, 2.5, 0.01);
  EXPECT_FALSE(PhysicsTool::FindGroundPosition({5, 1, 0}, 5, floor));

  EXPECT_FALSE(PhysicsTool::DetectGround(body, {0, 7, 5}, 2, 0.2F, kAllLayers));
  EXPECT_NEAR(PhysicsTool::DetectGround(body, {0, 7, 5}, 8, 0.2F, floor).value().distance, -6, 0.01);
}

}  // namespace
}  // namespace Thornvale
