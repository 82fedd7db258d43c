// The practice range's own aids: its page of instructions and its supply chute.

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/soundscape.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "fps/core/interaction/item_pickup.h"
#include "kit/first_person.h"
#include "support/journey.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

constexpr const char* kPageLine = "补给箱会送出步枪弹";

// Compares clips by identity, so it relies on Content::Load giving the same clip for the same
// name. It sees only what is in the list of playbacks at the moment of the call.
bool Heard(const char* clip_name) {
  const Ref<AudioClip> clip = Content::Load<AudioClip>(clip_name);
  return std::ranges::any_of(Soundscape::Get().Playbacks(), [&](const Playback& sound) { return sound.clip == clip; });
}

/// The effects playing within half a metre of the chute's mouth.
int DustAtTheChute() {
  const Vec3 chute = Scene::FindObject("AmmunitionDispenser/Chute")->Position();
  return static_cast<int>(std::ranges::count_if(Scene::FindAll<ParticleSystem>(), [&](const Ref<ParticleSystem>& dust) {
    return dust->IsPlaying() && Distance(dust->Position(), chute) < 0.5F;
  }));
}

}  // namespace

// F12 hides the page on the desktop and leaves a hint on how to bring it back; a phone must show
// neither the page nor the key.
TEST(Journey, RangeOpensWithItsInstructionsOnTheDesktopOnly) {
  Play({.scene = "靶场"}, [](Driver& game) {
    StepSeconds(1);
    EXPECT_TRUE(game.Sees(kPageLine));
    EXPECT_TRUE(game.Sees("to hide the instructions"));
    game.Picture("page");
    game.Press(Key::F12);
    game.WaitForNoText(kPageLine);
    EXPECT_TRUE(game.Sees("to show the instructions"));
  });
  Play({.scene = "靶场", .width = 2400, .height = 1080, .phone = true}, [](Driver& game) {
    StepSeconds(1);
    EXPECT_FALSE(game.Sees(kPageLine)) << "a page of keys on a phone";
    EXPECT_FALSE(game.Sees("F12"));
  });
}

TEST(Journey, SupplyChuteThrowsUpDustAndClosesWithASound) {
  Play({.scene = "靶场"}, [](Driver& game) {
    StepSeconds(1);
    const Vec3 dispenser = Scene::FindObject("AmmunitionDispenser")->Position();
    StrideTo(game, dispenser + kBack * 1.6F);
    game.LookAt(dispenser + kUp * 0.9F);
    // Both baselines are taken before the key is held: the boxes already lying about are counted
    // out later, and the air at the chute must be clear for the dust to prove anything.
    const size_t pickups = ItemPickup::itemPickups.size();
    EXPECT_EQ(DustAtTheChute(), 0);
    game.Hold(Key::E, 0.6F);
    EXPECT_TRUE(StepsTo([] { return DustAtTheChute() > 0; }, 2)) << "the first box came out with no dust";
    StepSeconds(0.2F);
    game.Picture("dust");
    // The order matters: silence is checked while boxes are still coming, and only then is the
    // closing sound awaited. By that time exactly two more pickups must exist.
    EXPECT_FALSE(Heard("body/gear_2")) << "the chute closed before the last box";
    EXPECT_TRUE(StepsTo([] { return Heard("body/gear_2"); }, 2));
    EXPECT_EQ(ItemPickup::itemPickups.size(), pickups + 2);
    StepSeconds(1.5F);
    EXPECT_EQ(DustAtTheChute(), 0) << "the dust stays";
  });
}
