// An enemy that loses sight of the player keeps him as its threat for a while, where he was last seen.

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/camera/player_camera.h"
#include "kit/battlefield.h"
#include "kit/first_person.h"
#include "kit/gunfight.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "support/journey.h"

using namespace engine;
using namespace kit;
using namespace support;

namespace Mirelock {
namespace {

Vec3 HeadOf(Ref<CharacterMotor> enemy) { return enemy->Owner()->FindDescendant("Head")->Position(); }

bool IsOutOfSight(Ref<CharacterMotor> enemy) {
  return Physics::Linecast(HeadOf(enemy), Fighter().Camera()->Position(), LayerMask::Of(0), Triggers::kIgnore)
      .has_value();
}

TEST(Journey, ASwordsmanChargesWhereThePlayerSlippedOutOfSight) {
  // A wall twice a man's height to the player's right, between him and the swordsman once he has stepped behind it.
  WriteBattlefield("field", kNavigation + R"(
  - {extends: covers/wall, position: [3, 0, 2], scale: [1, 2, 1]}
)");
  Play({.scene = "field"}, [](Driver& game) {
    Draw(game, "手枪");
    const Ref<CharacterMotor> swordsman = SpawnEnemy("skeleton", {0, 0, 15});
    const Ref<FighterBrain> brain = swordsman->GetComponent<FighterBrain>();
    StepUntil([&] { return brain->CanSeeTheThreat(); });
    game.Hold(Key::D, 1.2F);
    ASSERT_TRUE(IsOutOfSight(swordsman));
    StepSeconds(0.5F);  // His eyes look again.

    // While the wall hides the player, the swordsman holds on to him at the place where he vanished.
    const Vec3 vanished = brain->LastKnownThreatPosition();
    EXPECT_LT(Distance(Flat(vanished), Flat(Fighter().Position())), 1.5F);
    int looks = 0;
    for (; looks < 8 && IsOutOfSight(swordsman); ++looks) {
      EXPECT_EQ(brain->Threat(), FPS_Player::actor);
      EXPECT_TRUE(brain->CanSeeTheThreat());
      EXPECT_EQ(brain->State(), FighterState::assault);
      EXPECT_LT(Distance(brain->LastKnownThreatPosition(), vanished), 0.01F);
      StepSeconds(0.25F);
    }
    EXPECT_GE(looks, 4);

    StepUntil([&] { return Distance(Flat(swordsman->Position()), Flat(Fighter().Position())) < 3; });
    game.LookAt([&] { return HeadOf(swordsman); });
    game.Picture("round_the_wall");
    StepUntil([] { return PlayerHealth() < 100; });
  });
}

}  // namespace
}  // namespace Mirelock
