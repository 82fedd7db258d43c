// Stacks on the ground go into the bag when the player walks up to them, but not while the player stands where they
// fell.

#include <string>
#include <vector>

#include "data/items/item_data.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "support/journey.h"
#include "survival/player/player_character.h"
#include "world/objects/item.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

Ref<PlayerCharacter> Player() { return PlayerCharacter::GetFirst(); }

std::vector<Ref<Item>> Lying(const std::string& item_id) { return Item::GetAllOf(ItemData::Get(item_id)); }

TEST(Journey, WalkingUpToADropTakesIt) {
  Play({.scene = "避难所"}, [&](Driver& game) {
    WaitForInterface();
    ChooseAction(game, "绷带", "丢弃");
    game.WaitForText("丢弃 绷带X2");
    StepSeconds(1);
    ASSERT_EQ(Lying("绷带").size(), 1U) << "what the player puts down stays at their feet";
    const Ref<Item> bandages = Lying("绷带")[0];
    const Vec3 spot = bandages->Position();

    WalkTo(game, spot + Vec3(3, 0, 1), 0.5f);
    StepSeconds(1);
    ASSERT_TRUE(bandages) << "nor is it taken from a few steps away";
    EXPECT_EQ(CountCarried("绷带"), 0);

    game.Click("近");
    float taken_at = 0;
    WalkUntil(game, spot, [&] {
      taken_at = Distance(Player()->Position(), spot);
      return !bandages;
    });
    Step(12);
    game.Picture("taken");  // A glint where it lay, and its icon setting off for its cell.
    EXPECT_EQ(CountCarried("绷带"), 2);
    EXPECT_GT(taken_at, 0.5f) << "taken on the way, a step before the spot";
    EXPECT_FALSE(game.Sees("拾取 绷带")) << "walking over a stack takes no time and needs no word";
  });
}

}  // namespace
}  // namespace Thornvale
