/*
 * Walks the elements of the user interface to list the texts on screen and the problems in how
 * they are laid out. Both public functions pass a visitor to ForEachShownText, which drops other
 * graphics, faded texts and empty bounds. The bounds it hands over are not yet clipped:
 * VisibleTexts cuts them to the element's clip, while FindTextProblems compares the two.
 */
#include "engine/ui/text_audit.h"

#include <fmt/format.h>

#include "engine/prelude.h"
#include "engine/ui/elements.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace engine::ui {
namespace {

constexpr float kLeastReadableOpacity = 0.05F;
/// The blank rim of a line may lie this many pixels off the screen.
constexpr float kEdgeTolerance = 3;

/// Calls `visit` with each text that has ink and is not faded out, its element, and its lines' bounds on screen.
template <typename Visit>
void ForEachShownText(Visit visit) {
  for (const Element& element : CollectElements()) {
    Text* const text = dynamic_cast<Text*>(element.graphic.Get());
    if (!text || element.Opacity() < kLeastReadableOpacity) continue;
    const Area bounds = element.projection.ScreenBounds(text->TextArea());
    if (HasExtent(bounds)) visit(*text, element, bounds);
  }
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  ForEachShownText([&](Text& text, const Element& element, const Area& bounds) {
    const Area shown = Intersection(bounds, element.clip);
    // A text wholly outside its clip is left out here, though FindTextProblems still checks it.
    if (HasExtent(shown)) texts.push_back({text.PlainText(), shown, &text});
  });
  return texts;
}

std::vector<std::string> FindTextProblems() {
  std::vector<std::string> problems;
  ForEachShownText([&](const Text& text, const Element& element, const Area& bounds) {
    const auto report = [&](const std::string& what) {
      problems.push_back(fmt::format("{}: \"{}\" {}", text.Owner()->Path(), text.PlainText(), what));
    };
    const TextLayout& lines = text.Lines();
    const Vec2 box = element.area.Size();
    // The three checks are independent, so one text can add three lines.
    if (lines.Overflows(box)) {
      report(
          fmt::format("needs {:.0F}x{:.0F} in a rectangle of {:.0F}x{:.0F}", lines.size.x, lines.size.y, box.x, box.y));
    }
    // With a clip that starts at 0, a line that starts at -2 passes, since -2 + 3 lies inside; one
    // that starts at -5 does not.
    const bool inside =
        element.clip.Contains(bounds.min + kEdgeTolerance) && element.clip.Contains(bounds.max - kEdgeTolerance);
    if (!inside && !element.masked && !element.in_world) report("reaches off the screen");
    if (!lines.missing.empty()) report(fmt::format("has no glyph for \"{}\"", EncodeUtf8(lines.missing)));
  });
  return problems;
}

}  // namespace engine::ui
