// The shop's sign on the square hangs and sways by day, and is hooked up, still, when the shop shuts for the night.

#include "data/save/player_data.h"
#include "kit/homestead.h"
#include "kit/walking.h"
#include "support/journey.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

/// How far the board tips from hanging straight down, in degrees.
float Tilt(const Ref<SceneObject>& sign) {
  return kRadToDeg * (std::acos(std::clamp(Dot(sign->Up(), Vec3(0, 1, 0)), -1.F, 1.F)));
}

TEST(Journey, ShopSignIsHookedUpAtNight) {
  Play({.scene = "避难所", .adjust = StartInDaylight}, [](Driver& game) {
    const Ref<SceneObject> sign = Scene::FindObject("Hinge/Sign");
    const Ref<SceneObject> wares = Scene::FindObject("Wares");
    ASSERT_TRUE(sign && wares);
    WalkTo(game, sign->Position(), 3);

    // By day it sways a little about its hanging.
    float swing = 0;
    for (int frame = 0; frame < 240; ++frame) {
      Step(1);
      swing = std::max(swing, Tilt(sign));
      EXPECT_LT(Tilt(sign), 12);
    }
    EXPECT_GT(swing, 4);
    game.Picture("day");

    PlayerData::Get()->day_time = 18.9F;
    StepUntil([&] { return !wares->IsActive(); }, 30);
    Step(2);
    const float hooked = Tilt(sign);
    EXPECT_NEAR(hooked, 85, 10);
    StepSeconds(2);
    EXPECT_NEAR(Tilt(sign), hooked, 0.01);  // Still.
    game.Picture("night");

    PlayerData::Get()->day_time = 5.9F;
    PlayerData::Get()->day += 1;
    StepUntil([&] { return wares->IsActive(); }, 30);
    Step(2);
    EXPECT_LT(Tilt(sign), 12);
  });
}

}  // namespace
