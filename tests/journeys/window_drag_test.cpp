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

ui::Area AreaOf(const char* path) { return ui::Rect::Of(*Scene::FindObject(path))->ScreenArea(); }

Vec2 PlaqueCentre() { return AreaOf("Storage/Plaque").Center(); }

bool OnScreen(const ui::Area& area) {
  return area.min.x >= 0 && area.min.y >= 0 && area.max.x <= Screen::Size().x && area.max.y <= Screen::Size().y;
}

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

TEST(Journey, ChestWindowStaysOnScreenWhenDraggedToAnEdge) {
  Play({.scene = "避难所", .adjust = StartInDaylight}, [](Driver& game) {
    const Ref<Construction> chest = BuildBesidePlayer("木箱");
    game.Click(chest->Position() + kUp * 0.3f);
    game.WaitForText("全部取出");
    StepSeconds(0.5f);

    // Pulled into a bottom corner, as far as the pointer goes, its plaque, its close button and its cells stay in view.
    for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 0)}) {
      game.Drag(Target::Named("Storage/Plaque"), glm::clamp(corner * Screen::Size(), Vec2(1), Screen::Size() - 1.0f));
      SCOPED_TRACE(testing::Message() << "dragged toward " << corner.x << ", " << corner.y);
      EXPECT_TRUE(OnScreen(AreaOf("Storage"))) << "the window";
      EXPECT_TRUE(OnScreen(AreaOf("Storage/Plaque"))) << "its plaque";
      EXPECT_TRUE(OnScreen(AreaOf("Storage/Close"))) << "its close button";
      if (corner == Vec2(1, 0)) CheckedPicture(game, "corner");
    }
    game.Click(Target::Named("Storage/Close"));
    game.WaitForNoText("全部取出");
  });
}

}  // namespace
