#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

/// An sRGB colour with straight alpha, each channel in 0..1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// "#rgb", "#rrggbb", "#rrggbbaa" or a common name such as "red", in either case.
  static std::optional<Color> Parse(std::string_view text);

  /// Six upper-case hexadecimal digits, as in "FF8000".
  std::string ToHex() const;
  /// Eight digits, with the alpha last, as in "FF800080".
  std::string ToHexRgba() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec3 Rgb() const { return {r, g, b}; }
  Vec4 Rgba() const { return {r, g, b, a}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGray{0.5F, 0.5F, 0.5F, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 1, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
