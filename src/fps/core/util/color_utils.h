#pragma once

#include <string>

#include "engine/math/color.h"

namespace Brackfell {

namespace ColorUtils {

/// As "#FFEB04", without the alpha.
inline std::string ColorToHex(engine::Color color) { return "#" + color.ToHex(); }

/// Reads six hexadecimal digits with no "#". Anything else is black.
inline engine::Color HexToColor(const std::string& text) {
  return engine::Color::Parse("#" + text.substr(0, 6)).value_or(engine::kBlack);
}

}  // namespace ColorUtils

}  // namespace Brackfell
