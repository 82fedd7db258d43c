// An empty gun is not only heard: its dry click twitches the gun in the hand.

#include "data/items/inventory_data.h"
#include "data/save/player_data.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "fps/equipment/weapons/projectile_weapon.h"
#include "kit/first_person.h"
#include "kit/gunfight.h"
#include "kit/weapons.h"
#include "support/journey.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

// The "Fire Index" the animator holds after a dry click. It is compared exactly, which works
// because 4 has an exact float value.
constexpr float kDryShotIndex = 4;

}  // namespace

TEST(Journey, EmptyGunsTwitchAtTheDryClick) {
  const auto save = [] {
    ArmSurvivor({});
    for (const char* gun : {"手枪", "霰弹枪", "十字弩"}) PlayerSur::f_物品栏数据()->AddItem(gun, 1, 100, gun, 0);
    ASSERT_TRUE(Thornvale::PlayerData::Get()->Save());
  };
  Play({.scene = "靶场", .save = save}, [](Driver& game) {
    StepSeconds(1.5F);
    // Held as a std::string so that the comparison with the pistol's name below looks at the
    // characters and not at pointers.
    for (const std::string gun : {"手枪", "霰弹枪", "十字弩"}) {
      SCOPED_TRACE(gun);
      Draw(game, gun);
      ASSERT_EQ(LoadedRounds(), 0);
      game.LookAt(Vec3(-1, 1.6F, 24));
      const auto weapon = Fighter().ActiveEquipmentItem.Get().As<ProjectileWeapon>();
      const auto animator = weapon->Owner()->GetComponent<Animator>();
      const auto hold = weapon->Owner()->FindDescendant("Hold");
      // Taken before the trigger is pulled, as the pose against which the twitch is measured.
      const Quat rest = hold->LocalRotation();
      // The listener shares ownership of the counter, so a click after this pass of the loop would
      // still find it alive.
      const auto clicks = std::make_shared<int>(0);
      weapon->DryFire.AddListener([clicks] { ++*clicks; });

      game.Press(Key::MouseLeft);
      // The event and the index are set within the press itself, while the animator's state is
      // read one step later.
      EXPECT_EQ(*clicks, 1);
      EXPECT_EQ(animator->GetFloat("Fire Index"), kDryShotIndex);
      Step();
      EXPECT_EQ(animator->CurrentState().name.Text(), "Fire");
      float twitch = 0;
      // Keeps the largest angle of 20 frames, because the gun swings back and a single sample
      // could miss the peak.
      for (int frame = 0; frame < 20; ++frame) {
        twitch = std::max(twitch, Angle(rest, hold->LocalRotation()));
        Step();
      }
      EXPECT_GT(twitch, 0.4F) << "the gun stayed still";
      if (gun == "手枪") {
        // The first twitch is over by now, so a second click is needed for the picture.
        game.Press(Key::MouseLeft);
        Step(2);
        game.Picture("pistol");
      }
      StepSeconds(1);
    }
  });
}

// The guns start empty, but this time with rounds to spare, so the same press leads to a reload.
// The pistol and the shotgun enter it through differently named states.
TEST(Journey, TheDryClickGivesWayToTheReload) {
  const auto save = [] {
    ArmSurvivor({{"手枪弹", 12}, {"霰弹", 6}});
    for (const char* gun : {"手枪", "霰弹枪"}) PlayerSur::f_物品栏数据()->AddItem(gun, 1, 100, gun, 0);
    ASSERT_TRUE(Thornvale::PlayerData::Get()->Save());
  };
  Play({.scene = "靶场", .save = save}, [](Driver& game) {
    StepSeconds(1.5F);
    for (const auto& [gun, reloading] : {std::pair{"手枪", "EmptyReload"}, std::pair{"霰弹枪", "Open"}}) {
      SCOPED_TRACE(gun);
      Draw(game, gun);
      const auto animator = Fighter().ActiveEquipmentItem.Get()->Owner()->GetComponent<Animator>();
      game.Press(Key::MouseLeft);
      EXPECT_TRUE(Fighter().Reload.Active());
      Step(3);
      EXPECT_EQ(animator->CurrentState().name.Text(), reloading);
      StepUntil([] { return !Fighter().Reload.Active(); });
      EXPECT_GT(LoadedRounds(), 0);
    }
  });
}
