#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/reflect/enum_info.h"

namespace engine {

/// A key, by its place on a US keyboard, or a mouse button.
// clang-format off
enum class Key : std::uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Return, Escape, Backspace, Tab, Delete, Home, End, PageUp, PageDown,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

const EnumInfo& DescribeEnum(Key);

inline constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

/// The number key for `digit`, which is 0 to 9.
constexpr Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

/// The key of that name, ignoring case and spaces: "w", "left shift", "LeftShift". A digit names its number key.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
