/*
 * Checks two small groups of scene behaviour by building objects from inline YAML, stepping frames
 * and reading the result back. The references that Build returns double as life checks, since they
 * turn false once their object is gone.
 */
#include <gtest/gtest.h>

#include "engine/prelude.h"
#include "fps/core/entity/player.h"
#include "kit/first_person.h"
#include "support/driver.h"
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
  // Red, Gone and Green are listed in that order, so Green being hidden shows that a destroyed
  // entry does not end the walk over the list.
  DestroyImmediately(lamps->FindDescendant("Gone"));
  Step();
  EXPECT_FALSE(lamps->FindDescendant("Red")->IsActiveSelf());
  EXPECT_FALSE(lamps->FindDescendant("Green")->IsActiveSelf());
  EXPECT_FALSE(marker);

  LoadScene("BUG");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lamps);
}

TEST(FPS_moveControl, TheStickUnderItWalksThePlayer) {
  EnterBareFight();
  Build(R"(
    extends: ui/canvas
    with: {order: 9}
    children: [{name: Pad, extends: ui/joystick, components: {FPS_moveControl: {}}}])");
  Driver game;
  Step();
  game.FingerDown(0, Target::Named("Pad/Base"));
  // The finger has to land on the pad's base before the drag, as the move is taken relative to
  // that touch. A drag purely to the right must give nearly full x and almost no y.
  game.FingerMove(0, {300, 0});
  Step();
  EXPECT_GT(Fighter().MoveInput.Get().x, 0.9);
  EXPECT_NEAR(Fighter().MoveInput.Get().y, 0, 0.1);
  game.FingerUp(0);
  Step(2);
  EXPECT_EQ(Fighter().MoveInput.Get(), Vec2(0));
}

}  // namespace
