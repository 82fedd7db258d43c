// The shelter's view while the player swims.

#include "data/save/player_data.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "support/journey.h"
#include "survival/player/player_character.h"
#include "world/objects/selectable.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

constexpr float kPondRadius = 4.6F;  // Metres of water, as the shelter lays the pond out.
constexpr float kHeadHeight = 1.6F;  // Metres above the feet of the model.

Ref<PlayerCharacter> Player() { return PlayerCharacter::GetFirst(); }

Vec3 PondCentre() {
  for (const Ref<Selectable> each : Scene::FindAll<Selectable>()) {
    if (each->Owner()->GetName() == "Pond") return each->Position();
  }
  ADD_FAILURE() << "the shelter has no pond";
  return {};
}

/// Where the head of the player's model is on the screen, once the view has come to rest.
Vec2 HeadOnScreen(Driver& game) {
  StepSeconds(1.5F);
  const Ref<SceneObject> model = Scene::FindObject("Player/Swim");
  return game.PointOf(model->Position() + kUp * kHeadHeight);
}

}  // namespace

TEST(Journey, SwimmerStaysInView) {
  const auto save = [] {
    const auto record = PlayerData::NewGame();
    record->day_time = 10;
    ASSERT_TRUE(record->Save());
  };
  Play({.scene = "避难所", .save = save}, [](Driver& game) {
    WaitForInterface();
    const Vec3 pond = PondCentre();
    WalkTo(game, pond, kPondRadius + 1.5F);
    ASSERT_FALSE(Player()->IsSwimming());
    const Vec3 shore = Player()->Position();
    const Vec2 walker = HeadOnScreen(game);
    game.Picture("shore");

    WalkTo(game, pond, 1.5F);
    ASSERT_TRUE(Player()->IsSwimming());
    const Vec2 swimmer = HeadOnScreen(game);
    game.Picture("swim");
    // The model sinks a metre, which the view would otherwise show some 40 pixels lower.
    EXPECT_NEAR(swimmer.y, walker.y, 12) << "the view sinks with the swimmer";
    EXPECT_NEAR(swimmer.x, walker.x, 12);

    WalkTo(game, shore, 0.5F);
    ASSERT_FALSE(Player()->IsSwimming());
    EXPECT_NEAR(HeadOnScreen(game).y, walker.y, 12) << "the view rises again on the bank";
  });
}
