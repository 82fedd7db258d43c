#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect.h"

namespace engine::ui {

class Text;

/// A text that a player can see.
struct VisibleText {
  std::string text;  ///< Without tags.
  Area screen_area;  ///< What its lines take, in pixels, as far as masks let them show.
  Ref<Text> source;
};

/// The texts that are on screen, not blank and not faded out, in drawing order.
std::vector<VisibleText> VisibleTexts();

/// One line for each shown text that overflows its rectangle, reaches off the screen or lacks a glyph.
std::vector<std::string> FindTextProblems();

}  // namespace engine::ui
