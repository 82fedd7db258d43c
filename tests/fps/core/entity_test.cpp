#include <gtest/gtest.h>

#include "engine/prelude.h"
#include "support/fixture.h"

using namespace engine;
using namespace support;

namespace {

TEST(LifetimeBehaviours, OneHidesObjectsAtStartOneSurvivesLoadsAndAMarkerVanishes) {
  const auto lamps = Build(R"(
    components: {DisableAtStartBehaviour: {m_Objects: [./Red, ./Gone, ./Green]}}
    children: [{name: Red}, {name: Gone}, {name: Green}])");
  const auto kept = Build("components: {DontDestroyOnLoad: {}}");
  const auto marker = Build("components: {PivotDisplayer: {}}");
  DestroyImmediately(lamps->FindDescendant("Gone"));
  Step();
  EXPECT_FALSE(lamps->FindDescendant("Red")->IsActiveSelf());
  EXPECT_FALSE(lamps->FindDescendant("Green")->IsActiveSelf());
  EXPECT_FALSE(marker);

  LoadScene("BUG");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lamps);
}

}  // namespace
