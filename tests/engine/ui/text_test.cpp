/*
 * Checks how marked-up text becomes styled characters, lines and glyphs, and how the audit reports
 * text that cannot be read. The parsing and layout tests call the functions directly on strings.
 * The last two tests build a canvas and must step it before they read layout counts, sizes or
 * visible texts.
 */
#include "engine/ui/text.h"

#include "engine/ui/text/typeface.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/text_audit.h"
#include "support/fixture.h"

namespace engine::ui {
namespace {

using support::Build;
using support::Step;
using testing::ElementsAre;
using testing::HasSubstr;

// Glyphs on each line. The font size is 10 and the wrap width a multiple of it, so a width of 3
// holds three Chinese characters.
std::vector<size_t> LineLengths(std::string_view text, float width_in_ems) {
  std::vector<size_t> lengths;
  const TextLayout layout = LayOutText(ParseRichText(text), {.size = 10, .wrap_width = 10 * width_in_ems});
  for (const TextLine& line : layout.lines) lengths.push_back(line.glyphs.size());
  return lengths;
}

// Closing a tag brings back the style around it, not the default: after the inner bold and white
// end, the third character has the first one's colour again but still size 30. Once everything is
// closed, colour and size are unset. Six colour digits mean full alpha.
TEST(RichText, NestedTagsInEitherCaseRestoreTheOuterStyle) {
  const auto read = ParseRichText("<COLOR=#00FF0080>木<Size=30><color=White><B>头</b></Color>石</SIZE></color>头");
  ASSERT_EQ(read.size(), 4);
  EXPECT_EQ(read[0].color, Color::Parse("#00ff0080"));
  EXPECT_TRUE(read[1].color == kWhite && read[1].size == 30 && read[1].bold);
  EXPECT_TRUE(read[2].color == read[0].color && read[2].size == 30 && !read[2].bold);
  EXPECT_TRUE(!read[3].color && !read[3].size);
  EXPECT_EQ(ParseRichText("<Color=#ff8800>火</COLOR>")[0].color, Color::Parse("#FF8800FF"));
}

// Known tags vanish even when unclosed, stray or given a bad value, while unknown ones stay as
// text. A character cut short after two of its three bytes becomes one replacement mark and the z
// after it survives; the overlong pair C0 80 also becomes one mark.
TEST(RichText, DamagedMarkupLosesNoText) {
  const std::pair<std::string, std::string> cases[] = {
      {"1 < 2 > 0", "1 < 2 > 0"}, {"<color=red>open", "open"}, {"stray</b></color>", "stray"},
      {"<color=>a</color>", "a"}, {"<size=-4>a<b", "a<b"},     {"<map>", "<map>"},
      {"a\xE6\x9Cz", "a\uFFFDz"}, {"\xC0\x80", "\uFFFD"},      {"é木🔥", "é木🔥"},
  };
  for (const auto& [markup, seen] : cases) EXPECT_EQ(StripTags(markup), seen) << markup;
}

TEST(TextLayout, BreaksChineseAnywhereButBeforePunctuationAndWordsAtSpaces) {
  EXPECT_THAT(LineLengths("一二三四五六七", 3), ElementsAre(3, 3, 1));
  // A comma may not begin a line, so the third character moves down with it: two, then three, then
  // one.
  EXPECT_THAT(LineLengths("一二三，四五", 3), ElementsAre(2, 3, 1));
  // An opening bracket may not end a line either, so it moves down to join what it encloses.
  EXPECT_THAT(LineLengths("一二（三）", 3), ElementsAre(2, 3));
  // The space at the break counts on neither line, and a word wider than the line is not split.
  EXPECT_THAT(LineLengths("stone axe", 3.5F), ElementsAre(5, 3));
  EXPECT_THAT(LineLengths("一\n\n二", 9), ElementsAre(1, 0, 1));
  // Even with no width each line takes one glyph, so the layout comes to an end.
  EXPECT_THAT(LineLengths("ab", 0), ElementsAre(1, 1));
}

// The heart is followed by a variation selector, which must yield no glyph of its own: three
// glyphs in all, and nothing missing.
TEST(TextLayout, FallsBackToColouredEmoji) {
  const TextLayout layout = LayOutText(ParsePlainText("火🔥❤️"), {});
  ASSERT_EQ(layout.lines[0].glyphs.size(), 3);
  EXPECT_TRUE(layout.missing.empty());
  EXPECT_FALSE(layout.lines[0].glyphs[0].typeface->IsColored());
  EXPECT_TRUE(layout.lines[0].glyphs[1].typeface->IsColored());
}

// The layout count is shared by all texts, so only its change says anything. It is first read
// after a step, when the initial layout is done.
TEST(Text, IsLaidOutAgainOnlyWhenItChanges) {
  const Ref<Text> text = Build<Text>(R"(
    components: {Canvas: {}}
    children: [{name: Label, components: {Rect: {fit: both}, Text: {text: 金币}}}])");
  Step();
  const int count = Text::LayoutCount();
  // Assigning equal text and changing the colour alone must not cause a new layout, even over five
  // steps.
  text->text = "金币";
  text->color = kRed;
  Step(5);
  EXPECT_EQ(Text::LayoutCount(), count);

  text->text = "金币一千";
  Step();
  EXPECT_GT(Text::LayoutCount(), count);
  // Four characters, each as wide as the font size, with the rectangle fitted to them.
  EXPECT_FLOAT_EQ(text->GetRect()->Size().x, 4 * text->size);
}

// Shrunk and Long hold the same four characters in the same box. Shrunk may go down to size 12,
// where they take about 48 of the 60 units, so only Long is reported. Faded is fully transparent
// and causes no complaint despite its tiny box.
TEST(TextAudit, ListsWhatShowsAndReportsWhatIsWrong) {
  Build(R"(
    name: Screen
    components: {Canvas: {}}
    children:
      - {name: Fine, components: {Rect: {anchor: bottom_left, size: [48, 30]}, Text: {text: <b>木头</b>}}}
      - {name: Shrunk, components: {Rect: {size: [60, 30]}, Text: {text: 一二三四, wrap: false, min_size: 12}}}
      - {name: Faded, components: {CanvasGroup: {alpha: 0}, Rect: {size: 1}, Text: {text: 看不见}}}
      - {name: Long, components: {Rect: {size: [60, 30]}, Text: {text: 一二三四}}}
      - {name: Away, components: {Rect: {anchor: right, at: [200, 0]}, Text: {text: 远}}}
      - {name: Odd, components: {Text: {text: "\U00013000"}}})");
  Step();
  const std::vector<VisibleText> texts = VisibleTexts();
  ASSERT_EQ(texts.size(), 4);
  EXPECT_EQ(texts[0].text, "木头");
  EXPECT_EQ(texts[0].screen_area, (Area{{0, 0}, {48, 30}}));
  EXPECT_THAT(FindTextProblems(), ElementsAre(HasSubstr("Long"), HasSubstr("off the screen"), HasSubstr("no glyph")));
}

}  // namespace
}  // namespace engine::ui
