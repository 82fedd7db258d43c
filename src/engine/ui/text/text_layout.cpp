/*
 * Breaks styled characters into lines of placed glyphs. MeasureAll turns them into pieces with
 * advances; LayOutText then lets CountFitting choose how many go on the next line and AppendLine
 * place them, until none are left. Each line is stacked on the height gathered so far, so lines
 * must be appended in order. Spaces and newlines remain pieces, as they steer breaks and advances,
 * but leave no glyph in the layout.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/text/typeface.h"

namespace engine::ui {
namespace {

// In ems. The baseline is placed so that Chinese characters stand in the middle of their line.
constexpr float kLineHeight = 1.25F;
constexpr float kAscent = 0.98F;
constexpr float kTabWidth = 2;

/// Keeps a text from wrapping in a box that was fitted to it, whatever the rounding.
constexpr float kWrapTolerance = 0.01F;

// From here on a character may be parted from its neighbours without a space. Emoji such as
// U+1F600 lie above it too.
constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr char32_t kEmojiSelector = 0xFE0F;
/// The default font has a blank for it, so it is set as its two parts.
constexpr char32_t kDegreeCelsius = U'℃';
constexpr std::u32string_view kSpaces = U" \t\u3000";
// Dropped before measuring, so "\r\n" acts as a single newline and a zero-width space offers no
// break.
constexpr std::u32string_view kInvisible = U"\r\u200B\u200D\uFE0E\uFE0F\uFEFF";
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】〉”’…％～,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《「『【〈“‘([{";

bool IsAmong(char32_t code, std::u32string_view set) { return set.find(code) != std::u32string_view::npos; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // Refusals come first and win over the permissions below. Refusing a break before a space leaves
  // spaces at the end of the line they follow.
  if (IsAmong(after, kSpaces) || IsAmong(after, kNeverFirst) || IsAmong(before, kNeverLast)) return false;
  return IsAmong(before, kSpaces) || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

/// A character and the room that it takes.
struct Piece {
  char32_t code = 0;
  PlacedGlyph glyph;
  float advance = 0;

  bool HasInk() const { return code != '\n' && !IsAmong(code, kSpaces); }
};

Piece Measure(const StyledCharacter& character, bool as_emoji, const TextFormat& format) {
  const Typeface& preferred = as_emoji ? Typeface::Emoji() : format.typeface ? *format.typeface : Typeface::Default();
  const Typeface::Glyph found = preferred.FindWithFallback(character.code);
  const float size = character.size.value_or(format.size) * format.scale;
  const float ems = character.code == '\n' ? 0 : character.code == '\t' ? kTabWidth : found.advance;
  return {character.code,
          {found.typeface, found.index, 0, size, format.bold || character.bold, character.color},
          ems * size};
}

std::vector<Piece> MeasureAll(std::span<const StyledCharacter> characters, const TextFormat& format) {
  std::vector<Piece> pieces;
  pieces.reserve(characters.size());
  for (size_t i = 0; i < characters.size(); ++i) {
    // The selector comes after the character it changes, hence the look ahead; it is itself
    // dropped as invisible.
    const bool as_emoji = i + 1 < characters.size() && characters[i + 1].code == kEmojiSelector;
    StyledCharacter character = characters[i];
    // One character becomes two pieces here, so indices into pieces and characters need not match.
    // No break can fall between the two, as neither is wide or a space.
    if (character.code == kDegreeCelsius) {
      character.code = U'°';
      pieces.push_back(Measure(character, false, format));
      character.code = U'C';
    }
    if (!IsAmong(character.code, kInvisible)) pieces.push_back(Measure(character, as_emoji, format));
  }
  return pieces;
}

/// How many of `pieces` go on the next line: at least one, if there are any.
size_t CountFitting(std::span<const Piece> pieces, float wrap_width) {
  float width = 0;
  size_t last_break = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // A newline belongs to the line that it ends.
    if (pieces[i].code == '\n') return i + 1;
    if (i > 0 && MayBreakBetween(pieces[i - 1].code, pieces[i].code)) last_break = i;
    width += pieces[i].advance;
    // Only ink can overflow, so trailing spaces may hang over the edge. With letters and spaces 10
    // wide and a wrap width of 25, "ab cd" breaks at "c" and returns 3. Skipping the first piece
    // guarantees progress in a box narrower than one character.
    if (i > 0 && pieces[i].HasInk() && width > wrap_width + kWrapTolerance) return last_break > 0 ? last_break : i;
  }
  return pieces.size();
}

void AppendLine(std::span<const Piece> pieces, const TextFormat& format, TextLayout& layout) {
  TextLine line;
  // An empty text still gets the height of one line at the format's size.
  float largest = pieces.empty() ? format.size * format.scale : 0;
  for (const Piece& piece : pieces) {
    largest = std::max(largest, piece.glyph.size);
    if (piece.HasInk()) {
      line.glyphs.push_back(piece.glyph);
      line.glyphs.back().x = line.advance;
      line.width = line.advance + piece.advance;
      // Index 0 means that no typeface tried had a glyph for it.
      if (piece.glyph.index == 0) layout.missing += piece.code;
    }
    line.advance += piece.advance;
  }
  // Extra spacing goes only between lines: a spacing of 1.5 at size 24 adds 0.5 * 1.25 * 24 = 15
  // above each line but the first.
  const float leading = layout.lines.empty() ? 0 : (format.line_spacing - 1) * kLineHeight * largest;
  const float top = layout.size.y + leading;
  line.baseline = top + kAscent * largest;
  layout.size = {std::max(layout.size.x, line.width), top + kLineHeight * largest};
  layout.lines.push_back(std::move(line));
}

}  // namespace

bool TextLayout::Overflows(Vec2 box) const {
  const float line_height = size.y / static_cast<float>(lines.size());
  // A line is taller than its em, and that blank share of one average line is forgiven: a single
  // line of size 24 is 30 high but fits a box of 24. Needs at least one line.
  const float blank_rims = line_height * (kLineHeight - 1) / kLineHeight;
  return size.x > box.x + kWrapTolerance || size.y - blank_rims > box.y + kWrapTolerance;
}

TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextFormat& format) {
  const std::vector<Piece> pieces = MeasureAll(characters, format);
  TextLayout layout;
  std::span<const Piece> rest = pieces;
  // Runs once even with no pieces, so a layout always has a line.
  do {
    const size_t count = CountFitting(rest, format.wrap_width);
    AppendLine(rest.first(count), format, layout);
    rest = rest.subspan(count);
  } while (!rest.empty());
  return layout;
}

}  // namespace engine::ui
