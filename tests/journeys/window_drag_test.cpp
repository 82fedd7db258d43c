// A chest's window is dragged aside by its plaque, and still takes items where it is put.

#include "engine/platform/screen.h"
#include "engine/ui/rect.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "support/journey.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/construction.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

Vec2 PlaqueCentre() { return ui::Rect::Of(*Scene::FindObject("Storage/Plaque"))->ScreenArea().Center(); }

TEST(Journey, ChestWindowIsDraggedAsideByItsPlaque) {
  Play({.scene = "避难所", .adjust = StartInDaylight}, [](Driver& game) {
    StartWith({{"浆果", 6}});
    const Ref<Construction> chest = BuildBesidePlayer("木箱");
    game.Click(chest->Position() + kUp * 0.3f);
    game.WaitForText("全部取出");
    StepSeconds(0.5f);

    const Vec2 start = PlaqueCentre();
    const Vec2 aside = start + Screen::Size() * Vec2(-0.22f, 0.04f);
    game.Drag(Target::Named("Storage/Plaque"), aside);
    const Vec2 moved = PlaqueCentre();
    EXPECT_NEAR(moved.x, aside.x, 2);
    EXPECT_NEAR(moved.y, aside.y, 2);

    // Where it now stands, it is used as before.
    game.Drag(CellWith("浆果"), EmptyCell("Storage"));
    EXPECT_TRUE(CellWith("浆果", "Storage"));
    CheckedPicture(game, "aside");

    // A drag over a cell moves items, never the window.
    game.Drag(CellWith("浆果", "Storage"), EmptyCell());
    EXPECT_TRUE(CellWith("浆果"));
    EXPECT_NEAR(PlaqueCentre().x, moved.x, 0.5f);

    game.Drag(Target::Named("Storage/Plaque"), start);
    EXPECT_NEAR(PlaqueCentre().x, start.x, 2);
    EXPECT_NEAR(PlaqueCentre().y, start.y, 2);
  });
}

}  // namespace
