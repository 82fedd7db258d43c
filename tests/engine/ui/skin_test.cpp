/*
 * Draws interfaces offscreen and judges the result by text problems, draw calls, triangle counts
 * and single pixels, and checks how the sprite atlas packs pictures into pages. The drawing tests
 * open the window before starting the renderer, then build a scene, step it and draw or capture
 * it, and shut down in the reverse order. Statistics are read after drawing. The atlas is reached
 * through static calls, so what one test adds is shared state, and the paging test starts a
 * picture of its own before and after its work.
 */
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprites/atlas.h"
#include "engine/ui/text_audit.h"
#include "screen_support.h"

namespace engine::ui::test {
namespace {

// One canvas that brings the widgets together, with overlapping panels, emoji, Chinese and Latin
// text, rich text tags and a disabled button. The test looks up the dropdown by the name Choice,
// so that name must stay and must not be given to another element.
constexpr char kEveryWidget[] = R"(
extends: ui/canvas
children:
  - {components: {Image: {color: leaf}}}
  - {components: {Image: {sprite: skin/vignette, color: [black, 0.6]}}}
  - extends: ui/panel
    components: {Rect: {anchor: top_left, at: [12, -12], size: [200, 0], fit: height}, Column: {padding: 10, spacing: 6, align: stretch_top}}
    children:
      - {extends: ui/label, with: {text: 💰 1000　🌽 20, align: left}}
      - {extends: ui/bar, with: {text: 生命 80/100, amount: 0.8}}
      - {extends: ui/bar, with: {text: 水分, amount: 0.35, color: water}}
  - name: Clock
    components:
      Rect: {anchor: top_right, at: [-20, -20], size: 80}
      Image: {sprite: skin/ring, color: gold, fill: clockwise, fill_amount: 0.7}
  - {extends: ui/icon_button, with: {icon: {glyph: 🎒}, caption: 背包}, components: {Rect: {anchor: right, at: [-26, 120]}}}
  - {extends: ui/joystick}
  - {extends: ui/touch_button, with: {icon: {glyph: 🔥}}, components: {Rect: {anchor: bottom_right, at: [-40, 60]}}}
  - extends: ui/window
    with: {title: 避难所仓库, size: [800, 560]}
    components: {Rect: {at: [50, 0]}}
    children:
      - name: Body
        components: {Row: {spacing: 20, align: stretch_left}}
        children:
          - components: {Rect: {size: 360}, Column: {spacing: 12}}
            children:
              - {extends: ui/title, with: {text: 系统设置, align: left}}
              - extends: ui/label
                with: {align: left, text: "夜里会很冷，<color=red>生命</color>会下降。点起🔥<b>篝火</b>，收集<size=30><color=#5DC4FF>淡水</color></size>（Fresh water），活到第二天。"}
                components: {Rect: {fit: height}}
              - {extends: ui/toggle, with: {text: 我已阅读隐私协议}, components: {Toggle: {is_on: true}}}
              - {extends: ui/slider, components: {Slider: {value: 0.6}}}
              - {extends: ui/input, with: {placeholder: 请输入名字}}
              - {name: Choice, extends: ui/dropdown, with: {options: [1280X720, 1216X684, 1152X648]}}
          - components: {Rect: {size: 0, grow: 1}, Column: {spacing: 12, align: stretch_top}}
            children:
              - components: {Rect: {fit: height}, Grid: {cell: 68, spacing: 8}}
                children:
                  - extends: ui/slot
                    children:
                      - {components: {Rect: {size: 52}, Image: {sprite: {model: nature/pine}}}}
                      - {components: {Image: {sprite: skin/highlight}}}
                  - {extends: ui/slot, children: [{components: {Rect: {size: 46}, Image: {sprite: {glyph: 🍖}}}}]}
                  - {extends: ui/slot, copies: 8}
              - extends: ui/scroll_list
                components: {Rect: {grow: 1}}
                children:
                  - name: Viewport/Content
                    children:
                      - copies: 9
                        components: {Rect: {size: 48}, Image: {sprite: skin/row}}
                        children: [{extends: ui/label, with: {text: 获得木材}}]
              - components: {Rect: {size: 56}, Row: {spacing: 8}}
                children:
                  - {extends: ui/button_primary, with: {text: 确认}, components: {Rect: {grow: 1}}}
                  - {extends: ui/button, with: {text: 取消}, components: {Rect: {grow: 1}}}
                  - {extends: ui/button_danger, with: {text: 丢弃}, components: {Rect: {grow: 1}}}
                  - {extends: ui/button, with: {text: 制作}, components: {Rect: {grow: 1}, Button: {interactable: false}}}
)";

// The click comes after a step because it aims at the centre of the area Choice has on the screen
// at that moment. It happens once, before the loop, so both screen sizes are drawn from the same
// clicked scene.
TEST(Skin, EveryWidgetReadsWellAndDrawsInAFewCalls) {
  Screen::Reset(2400, 1080);
  Window::OpenOffscreen();
  Renderer::Start();
  support::Build(kEveryWidget);
  support::Step();
  Click(CenterOf("Choice"));
  for (const auto& [width, height] : {std::pair(2400, 1080), std::pair(1280, 720)}) {
    // The step between resizing and drawing lets the interface take up the new size before it is
    // judged.
    Screen::Resize(width, height);
    support::Step();
    // Once the interface outgrows the atlas's page, the next picture starts afresh on a higher one.
    Renderer::DrawFrame();
    // The file name holds the width alone, so two sizes of equal width would overwrite each
    // other's picture.
    Renderer::SaveScreenshot(support::ProjectFolder() / fmt::format("build/screens/Skin-{}.png", width));
    EXPECT_THAT(FindTextProblems(), testing::IsEmpty());
    // At most four draw calls may be spent on the whole interface. A widget that breaks batching,
    // for instance by needing another texture between its neighbours, shows up here.
    EXPECT_LT(Renderer::Statistics().draw_calls, 5);
  }
  Renderer::Stop();
  Window::Close();
}

// A missing file, a character without a picture and a size of zero must each report exactly one
// error: silence fails the test, and so does a string of follow-up errors. In the raw string the
// backslash escape reaches the content parser unchanged instead of being turned into a character
// by C++.
TEST(Sprite, APictureThatCannotBeMadeIsAContentMistake) {
  for (const char* sprite : {"{png: nowhere.png}", R"({glyph: "\U00013000"})", "{size: 0}"}) {
    EXPECT_THAT(support::ErrorsOf([&] { Content::BuildAsset<Sprite>(sprite); }), testing::SizeIs(1)) << sprite;
  }
}

// The picture is 8 by 4. Columns 0 and 1 are left blank, columns 2 and 3 are half strength, and
// the rest is full except for row 0, which is half strength as well. Ink therefore begins at
// column 2 and opaque pixels at column 4, below the first row.
TEST(Atlas, KnowsWhereFilteringFindsInkAndWhereOnlyOpaquePixels) {
  Bitmap picture(8, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 2; x < 8; ++x) picture.At(x, y) = Bitmap::Pixel(x < 4 || y == 0 ? 128 : 255);
  }
  // A key pairs an address with a number, so several pictures can share one owner.
  const Atlas::Region& region = Atlas::Add({&picture, 0}, picture);
  // Ink starts at column 2, less half a pixel, which gives 1.5 / 8. It touches the other three
  // sides, where there is nothing to widen into.
  EXPECT_EQ(region.ink, (engine::Rect{{1.5F / 8, 0}, {1, 1}})) << "filtering spreads ink by half a pixel";
  // The opaque part shrinks instead: column 4 plus half a pixel gives 4.5 / 8. Row 0 is the top
  // while the region counts upward, so the upper edge loses one and a half rows of four and ends
  // at 0.625. The right and bottom sides lie on the rim and lose nothing.
  EXPECT_EQ(region.opaque, (engine::Rect{{4.5F / 8, 0}, {1, 1 - 1.5F / 4}}))
      << "and mixes opaque pixels with their neighbours, but for those that repeat beyond the rim";
  EXPECT_EQ(Atlas::White().opaque, (engine::Rect{Vec2(0), Vec2(1)}));

  // Two full rows of 8 make a block of 16 pixels, while the upright bar in column 3 has only 4, so
  // the rows win. The two shapes overlap, which checks that the search is not misled by the bar.
  Bitmap cross(8, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) cross.At(x, y) = Bitmap::Pixel(y == 1 || y == 2 || x == 3 ? 255 : 0);
  }
  EXPECT_EQ(cross.LargestOpaqueBlock(), (engine::Rect{{0, 1}, {8, 3}}));
  // A blank bitmap has an empty ink rectangle at the origin.
  EXPECT_EQ(Bitmap(3, 3).Ink(), (engine::Rect{Vec2(0), Vec2(0)}));
}

TEST(Atlas, StartsAfreshOnHigherPagesOnceAnInterfaceOutgrowsOne) {
  Atlas::BeginPicture();
  // Wide pictures, so that each takes a shelf of its own, until one needs a second page.
  const Bitmap wide(1800, 40, Bitmap::Pixel(255));
  // The key uses the address of the vector itself, not of its elements, so it stays the same while
  // the vector grows. The vector's size serves as the number of the next key.
  std::vector<int> keys(1);
  const Ref<Texture> first = Atlas::Add({&keys, 0}, wide).texture;
  // The loop below stops at the first picture that lands on another texture and does not count it.
  // Keys 0 up to and including keys.size() have then been added.
  const int first_height = first->Height();
  while (Atlas::Add({&keys, keys.size()}, wide).texture == first) keys.push_back(0);
  // Below 2048 a page can still grow, so the check for a doubled height further down really tests
  // growth.
  ASSERT_LT(first_height, 2048);

  Atlas::BeginPicture();
  EXPECT_EQ(Atlas::Find({&keys, 0}), nullptr) << "every picture is drawn again";
  // The bound is inclusive because the picture that overflowed has the key keys.size(). The same
  // set that needed two pages must now fit on one.
  for (std::size_t key = 0; key <= keys.size(); ++key) {
    const Atlas::Region& region = Atlas::Add({&keys, key}, wide);
    EXPECT_EQ(region.texture->Height(), std::min(2 * first_height, 2048));
    EXPECT_EQ(region.texture, Atlas::Find({&keys, 0})->texture) << "all on one page";
    // Texture coordinates run downward here, so the lower corner has the larger y. Multiplied by
    // the page height, the difference must give back the 40 rows of the picture, unscaled.
    EXPECT_NEAR((region.lower_left.y - region.upper_right.y) * region.texture->Height(), 40, 0.01F);
  }

  const Bitmap tall(20, 3000, Bitmap::Pixel(255));
  // 3000 rows cannot fit into 2048, so the picture is scaled down to 2046 rows, which leaves two
  // rows of the page free.
  const Atlas::Region& shrunk = Atlas::Add({&tall, 0}, tall);
  EXPECT_EQ(shrunk.texture->Height(), 2048) << "a picture higher than the pages gets one of its own";
  EXPECT_NEAR((shrunk.lower_left.y - shrunk.upper_right.y) * 2048, 2046, 0.01F);
  // The keys are addresses of locals that end with this test. A later object at the same address
  // could match an entry that was still listed.
  Atlas::BeginPicture();
}

/// Graphics painted over a black screen.
class OverBlack : public testing::Test {
 protected:
  void SetUp() override {
    Window::OpenOffscreen();
    Renderer::Start();
  }

  void TearDown() override {
    Renderer::Stop();
    Window::Close();
  }

  // The text may hold several graphics separated by commas, since it is pasted into the list of
  // children. The black image comes first, so the graphics are painted over it.
  static Raster Paint(const std::string& graphics) {
    support::Build("{components: {Canvas: {}}, children: [{components: {Image: {color: [0, 0, 0]}}}, " + graphics +
                   "]}");
    support::Step();
    return Renderer::Capture();
  }
};

// Samples a coarse grid and works out each shade from the pixel's distance to the middle, scaled
// so that the edges lie at 1. Up to 0.55 the result is black; halfway along an edge, at 1,
// smoothstep gives about 0.544, or 139 of 255; in the corners, at about 1.41, it is full.
TEST_F(OverBlack, AVignetteIsShadedAsItsPictureWouldBeAndLeavesItsMiddleOut) {
  const Raster screen = Paint("{components: {Image: {sprite: skin/vignette}}}");
  const Vec2 size(screen.Width(), screen.Height());
  for (int y = 5; y < screen.Height(); y += 30) {
    for (int x = 5; x < screen.Width(); x += 50) {
      const Vec2 from_middle = 2.0F * (Vec2(x, y) + 0.5F) / size - 1.0F;
      const float expected = 255 * glm::smoothstep(0.55F, 1.4F, glm::length(from_middle));
      // The raster counts rows from the top while y counts upward, hence the flip.
      EXPECT_NEAR(screen.At(x, screen.Height() - 1 - y).r, expected, 2.5) << x << " " << y;
    }
  }
  // A full grid of 32 by 32 cells has 2048 triangles. More than 1024 proves that cells were used,
  // and fewer than 1638 that those in the clear middle were left out.
  constexpr int kCellTriangles = 2 * 32 * 32;
  EXPECT_THAT(Renderer::Statistics().triangles,
              testing::AllOf(testing::Gt(kCellTriangles / 2), testing::Lt(kCellTriangles * 4 / 5)))
      << "shaded in cells but for the clear middle";
}

/// Vignettes that lie under all the interface are laid on the finished picture instead of being drawn in cells; one
/// drawn over something is drawn in cells on top of it.
TEST_F(OverBlack, AVignetteLooksTheSameWhereverItIsDrawnAndKeepsItsPlaceAmongTheGraphics) {
  // Both vignettes are translucent, so the order in which they are blended changes the colour, and
  // the panel is plain white.
  const std::string blood = "{components: {Image: {sprite: skin/vignette, color: [0.7, 0.06, 0.03, 0.8]}}}";
  const std::string cold = "{components: {Image: {sprite: skin/vignette, color: [0.3, 0.5, 0.9, 0.6]}}}";
  const std::string panel = "{name: Panel, components: {Rect: {anchor: bottom_left, size: 160}, Image: {}}}";
  const struct {
    std::vector<std::string> graphics;
    int most_triangles;
  } kCases[] = {
      {{blood, cold, panel}, 4},
      {{blood, panel, cold}, 10'000},
  };
  // The scene is built here and not through Paint, whose black image would lie beneath the
  // vignettes and keep them from being the lowest graphics. Four triangles leave no room for a
  // grid of cells, whereas 10'000 is a generous limit for the case that needs one.
  for (const auto& [graphics, most_triangles] : kCases) {
    std::string listed;
    for (const std::string& graphic : graphics) listed += (listed.empty() ? "" : ", ") + graphic;
    support::Build("{components: {Canvas: {}}, children: [" + listed + "]}");
    support::Step();
    const Raster screen = Renderer::Capture();
    const Area panel_area = RectNamed("Panel")->ScreenArea();
    const Vec2 size(screen.Width(), screen.Height());
    for (int y = 5; y < screen.Height(); y += 30) {
      for (int x = 5; x < screen.Width(); x += 50) {
        const Vec2 pixel = Vec2(x, y) + 0.5F;
        const float strength = glm::smoothstep(0.55F, 1.4F, glm::length(2.0F * pixel / size - 1.0F));
        // Repeats the blending in list order, starting from black. In a corner, where the strength
        // is 1, blood gives a red of 0.7 * 0.8 = 0.56, and cold on top of it gives 0.3 * 0.6 +
        // 0.56 * 0.4 = 0.404.
        Vec3 expected(0);
        for (const std::string& graphic : graphics) {
          if (graphic == panel) {
            // The opaque panel replaces whatever was beneath it, so only graphics listed after it
            // still show inside its area.
            if (panel_area.Contains(pixel)) expected = Vec3(1);
            continue;
          }
          const Color tint = graphic == blood ? Color{0.7F, 0.06F, 0.03F, 0.8F} : Color{0.3F, 0.5F, 0.9F, 0.6F};
          expected = tint.Rgb() * tint.a * strength + expected * (1 - tint.a * strength);
        }
        EXPECT_LT(Distance(Unpack(screen.At(x, screen.Height() - 1 - y)).Rgb(), expected), 0.015F)
            << x << " " << y << " of " << listed;
      }
    }
    EXPECT_LE(Renderer::Statistics().triangles, most_triangles) << listed;
    // Without this the next case would be drawn together with the old canvas, and the lookup of
    // Panel could find the old one.
    Scene::Clear();
  }
}

// A fill of 0.625 covers 225 degrees. Seen from a centre at (640, 360), the point (700, 420) lies
// 45 degrees clockwise from the top and (620, 280) about 194, so both are white, while (560, 340)
// lies at about 256 and stays black.
TEST_F(OverBlack, FillsMasksAndGroupsDecideWhichPixelsAreDrawn) {
  const Raster screen = Paint(
      "{components: {Rect: {size: 200}, Image: {fill: clockwise, fill_amount: 0.625}}}, "
      "{components: {Rect: {anchor: left}, Mask: {}, CanvasGroup: {alpha: 0.5}}, "
      "children: [{components: {Rect: {size: 400}, Image: {}}}]}");
  const auto brightness = [&](int x, int y_up) { return screen.At(x, screen.Height() - 1 - y_up).r; };
  EXPECT_EQ(brightness(700, 420), 255);
  EXPECT_EQ(brightness(620, 280), 255);
  EXPECT_EQ(brightness(560, 340), 0);
  // The child is 400 wide but is cut at the mask's edge, which falls between x 95 and 105. Inside
  // it, white at half alpha over black gives 127.5, hence the tolerance of 1.
  EXPECT_NEAR(brightness(95, 360), 128, 1);
  EXPECT_EQ(brightness(105, 360), 0);
}

}  // namespace
}  // namespace engine::ui::test
