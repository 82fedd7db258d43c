// The practice range's own aids: its page of instructions and its supply chute.

#include "engine/prelude.h"
#include "kit/first_person.h"
#include "support/journey.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

constexpr const char* kPageLine = "补给箱会送出步枪弹";

}  // namespace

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
