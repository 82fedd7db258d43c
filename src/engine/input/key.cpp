/*
 * Translates between keys and their names. The enumerators are listed again in a nested namespace,
 * whose description the public `DescribeEnum` forwards to and `KeyNamed` searches.
 */
#include "engine/input/key.h"

#include <cctype>
#include <string>

namespace engine {
namespace {

namespace listed {
// clang-format off
ENGINE_ENUM(Key,
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Return, Escape, Backspace, Tab, Delete, Home, End, PageUp, PageDown,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  MouseLeft, MouseRight, MouseMiddle);
// clang-format on
}  // namespace listed

std::string LowerCaseWithoutSpaces(std::string_view name) {
  std::string plain;
  // The letter is unsigned because `std::tolower` is undefined for negative values other than EOF.
  for (const unsigned char letter : name) {
    if (letter != ' ') plain += static_cast<char>(std::tolower(letter));
  }
  return plain;
}

}  // namespace

const EnumInfo& DescribeEnum(Key key) { return listed::DescribeEnum(key); }

std::optional<Key> KeyNamed(std::string_view name) {
  // Digits go first, since the members are called `Digit0` and so on: "7" gives `Digit7` here,
  // while "F7" goes on to the search.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return DigitKey(name[0] - '0');
  const std::string wanted = LowerCaseWithoutSpaces(name);
  for (const EnumInfo::Member& member : DescribeEnum(Key()).Members()) {
    if (LowerCaseWithoutSpaces(member.name) == wanted) return static_cast<Key>(member.value);
  }
  return std::nullopt;
}

}  // namespace engine
