/*
 * Builds small interfaces from text and checks where their rectangles land on the screen.
 * Positions are in pixels from the bottom left corner with y upwards, on a screen of 1280 by 720
 * unless a test resizes it. Covered are anchors, objects moved by hand, canvases placed in the
 * world, and the column, row and grid layouts.
 */
#include "engine/ui/layout.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "screen_support.h"

namespace engine::ui::test {
namespace {

using support::Build;
using support::Step;

void ExpectOnScreen(std::string_view name, Vec2 min, Vec2 max) {
  const Area area = RectNamed(name)->ScreenArea();
  // Adds the distances of both corners, so the two together may be off by less than a tenth of a
  // pixel.
  EXPECT_LT(Distance(area.min, min) + Distance(area.max, max), 0.1F)
      << name << " is at " << area.min.x << " " << area.min.y << " to " << area.max.x << " " << area.max.y;
}

TEST(Rect, AnchorsHoldOnAWiderAndDenserScreen) {
  Build(R"(
    components: {Canvas: {}}
    children:
      - {name: Corner, components: {Rect: {anchor: top_right, at: [-16, -16], size: [200, 48]}}}
      - {name: Strip, components: {Rect: {anchor: stretch_bottom, inset: [10, 0, 30, 0], size: [0, 40]}}})");
  // The right edge is 1280 - 16 = 1264 and the top 720 - 16 = 704; the size then gives the lower
  // corner.
  ExpectOnScreen("Corner", {1064, 656}, {1264, 704});
  ExpectOnScreen("Strip", {10, 0}, {1250, 40});

  Screen::Resize(2400, 1080);
  Step();
  // The height grew by 1.5 and the width by 1.875; lengths follow the 1.5. The margin becomes 24,
  // the size 300 by 72, and the strip's insets 15 and 45.
  ExpectOnScreen("Corner", {2076, 984}, {2376, 1056});
  ExpectOnScreen("Strip", {15, 0}, {2355, 60});
}

TEST(Rect, FollowsItsObjectWhenThatIsMovedByHand) {
  Build("{components: {Canvas: {}}, children: [{name: Menu, components: {Rect: {anchor: top_left, size: 20}}}]}");
  RectNamed("Menu")->Owner()->SetPosition({300, 500, 0});
  Step(2);
  // Measured from the top left anchor, a height of 500 is 500 - 720 = -220.
  EXPECT_EQ(RectNamed("Menu")->AnchoredPosition(), Vec2(300, -220));
  ExpectOnScreen("Menu", {300, 480}, {320, 500});
}

TEST(Canvas, ElementsOfCameraAndWorldCanvasesStandWhereTheyAreSeen) {
  const Ref<Camera> camera = Build<Camera>("{position: [40, 9, -7], rotation: [50, 30, 0], components: {Camera: {}}}");
  Build(R"(
    components: {Canvas: {mode: camera, distance: 2}}
    children: [{name: Slot, components: {Rect: {anchor: bottom_left, at: [100, 50], pivot: 0.5}, Image: {}}}])");
  const Ref<SceneObject> sign =
      Build("{name: Sign, scale: 0.01, components: {Canvas: {mode: world}, Rect: {}, Image: {}}}");
  sign->SetPosition(camera->ScreenToWorldPoint({900, 400, 6}));
  Step();

  // Projecting the slot back through the camera must return its canvas position, with the canvas
  // distance of 2 as depth.
  const Vec3 seen = camera->WorldToScreenPoint(RectNamed("Slot")->Position());
  EXPECT_LT(Distance(seen, Vec3(100, 50, 2)), 0.1F);
  const std::vector<Hit> hits = Interface::Raycast({900, 400});
  ASSERT_EQ(hits.size(), 1);
  EXPECT_NEAR(hits[0].distance, 6, 0.01F);

  // Now the sign is straight behind the camera. The line through the middle of the screen would
  // meet it if extended backwards, and that must not count as a hit.
  sign->SetPosition(camera->Position() - camera->Forward() * 6.0F);
  EXPECT_TRUE(Interface::Raycast({640, 360}).empty());
}

TEST(Layout, AColumnFitsWrappedTextAndARowSharesItsSpareRoom) {
  Build(R"(
    components: {Canvas: {}}
    children:
      - name: Box
        components:
          Rect: {anchor: bottom_left, size: [100, 0], fit: height}
          Column: {padding: 10, spacing: 4, align: stretch_top}
        children:
          - {name: Words, components: {Rect: {fit: height}, Text: {text: 一二三四五, size: 20}}}
          - {name: Hidden, active: false}
          - name: Line
            components: {Rect: {size: 30}, Row: {spacing: 5, align: left}}
            children:
              - {name: Wide, components: {Rect: {size: [0, 10], grow: 1}}}
              - {name: Icon, components: {Rect: {size: 20}}})");
  Step();
  // Padding leaves a width of 80, which holds four characters of size 20, so five need two lines,
  // 50 high in total. The height is 10 + 50 + 4 + 30 + 10 = 104; the inactive child adds neither
  // height nor spacing.
  ExpectOnScreen("Box", {0, 0}, {100, 104});
  ExpectOnScreen("Words", {10, 44}, {90, 94});
  // Of the row's 80, the icon takes 20 and the spacing 5, so the growing child gets 55 and spans
  // 10 to 65. Both are centred on the height of the row, at 25.
  ExpectOnScreen("Wide", {10, 20}, {65, 30});
  ExpectOnScreen("Icon", {70, 15}, {90, 35});
}

TEST(Layout, AGridTakesNewCellsOnDemand) {
  const Ref<Grid> grid = Build<Grid>(R"(
    components: {Canvas: {}}
    children:
      - components: {Rect: {anchor: top_left, size: [110, 0], fit: height}, Grid: {cell: 50, spacing: 10}}
        children: [{name: First}, {name: Second}])");
  Instantiate(grid->Owner()->Child(0), grid->Owner())->SetName("Third");
  // Lays the grid out at once, without waiting for a frame.
  Rect::Of(*grid->Owner())->RebuildLayout();
  ExpectOnScreen("Second", {60, 670}, {110, 720});
  // Two cells and a gap fill the width of 110 exactly, so the third starts a second row, 60 below
  // the top.
  ExpectOnScreen("Third", {0, 610}, {50, 660});
}

}  // namespace
}  // namespace engine::ui::test
