#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::ui {

/// The largest size that a tag can ask for, in canvas units.
inline constexpr float kMaxTagSize = 300;

/// One character with what the tags around it ask for.
struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
};

/// Reads nested `<color=…>`, `<size=…>` and `<b>` tags in either case. Colours are names or three, six or eight hex
/// digits. Anything else in angle brackets is text; an unclosed tag holds to the end, and a stray closing tag is
/// dropped.
std::vector<StyledCharacter> ParseRichText(std::string_view markup);

/// The characters of `text`, with no tag read.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

/// What a reader sees of `markup`.
std::string StripTags(std::string_view markup);

}  // namespace engine::ui
