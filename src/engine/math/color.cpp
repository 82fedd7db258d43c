/*
 * Converts colours from and to text. Parsing brings hexadecimal digits and colour names alike to
 * one packed 32-bit number, which is then split into float channels; writing rounds the channels
 * back to bytes.
 */
#include "engine/math/color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFFFF},  {"black", 0x000000FF}, {"red", 0xFF0000FF},    {"green", 0x008000FF},
    {"lime", 0x00FF00FF},   {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF}, {"orange", 0xFFA500FF},
    {"cyan", 0x00FFFFFF},   {"aqua", 0x00FFFFFF},  {"purple", 0x800080FF}, {"magenta", 0xFF00FFFF},
    {"grey", 0x808080FF},   {"gray", 0x808080FF},  {"silver", 0xC0C0C0FF}, {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF}, {"olive", 0x808000FF}, {"teal", 0x008080FF},   {"lightblue", 0xADD8E6FF},
    {"navy", 0x000080FF},   {"clear", 0x00000000},
};

// Red sits in the top byte and alpha in the lowest, so 0xFFA500FF becomes 1, 165/255, 0, 1.
Color Unpack(uint32_t rgba) {
  const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> ParseHex(std::string_view digits) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  // `from_chars` stops quietly at the first character that is no hex digit, so the end must be
  // checked as well. Empty or overflowing input sets the error.
  if (error != std::errc() || stop != end) return std::nullopt;
  switch (digits.size()) {
    // Each digit moves to the low half of its byte, and 0x11 doubles it: F80 becomes 0x0F080000,
    // then 0xFF880000, then opaque.
    case 3: return Unpack(((value & 0xF00) << 16 | (value & 0xF0) << 12 | (value & 0xF) << 8) * 0x11 | 0xFF);
    case 6: return Unpack(value << 8 | 0xFF);
    case 8: return Unpack(value);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  const std::string name = ToLower(text);
  for (const NamedColor& color : kNamedColors) {
    if (color.name == name) return Unpack(color.rgba);
  }
  return std::nullopt;
}

namespace {

// Clamping keeps a channel within two digits: 1.5 is written as FF.
int ByteOf(float channel) { return RoundToInt(Clamp01(channel) * 255); }

}  // namespace

std::string Color::ToHex() const { return fmt::format("{:02X}{:02X}{:02X}", ByteOf(r), ByteOf(g), ByteOf(b)); }

std::string Color::ToHexRgba() const { return fmt::format("{}{:02X}", ToHex(), ByteOf(a)); }

}  // namespace engine
