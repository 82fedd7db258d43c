#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/text/rich_text.h"

namespace engine::ui {

class Typeface;

/// How characters are set. Lengths are canvas units.
struct TextFormat {
  const Typeface* typeface = nullptr;  ///< Null for the default.
  float size = 24;
  bool bold = false;
  float line_spacing = 1;
  float wrap_width = kInfinity;
  float scale = 1;  ///< Multiplies every size, those of tags too.

  bool operator==(const TextFormat&) const = default;
};

/// A character with ink, and its place on its line.
struct PlacedGlyph {
  const Typeface* typeface = nullptr;
  unsigned index = 0;
  float x = 0;
  float size = 0;
  bool bold = false;
  std::optional<Color> color;
};

/// One line of a laid-out text.
struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;     ///< Without trailing spaces.
  float advance = 0;   ///< With them: where a caret stands.
  float baseline = 0;  ///< Down from the top of the text.
};

/// A text broken into lines. It does not depend on the screen's resolution.
struct TextLayout {
  std::vector<TextLine> lines;
  Vec2 size{0, 0};
  std::u32string missing;  ///< Characters that no typeface has.

  /// Whether ink would reach outside a box of that size.
  bool Overflows(Vec2 box) const;
};

/// Breaks after spaces and between Chinese characters, but never before closing or after opening punctuation. A word
/// wider than the line is cut.
TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextFormat& format);

}  // namespace engine::ui
