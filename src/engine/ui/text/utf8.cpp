/*
 * Converts text between UTF-8 bytes and 32-bit characters. DecodeUtf8 feeds one view to
 * TakeCharacter until it is empty, and bytes that form no valid character become
 * kReplacementCharacter instead of stopping the work. Both directions read kLeastOfLength, the
 * decoder to reject needlessly long forms and the encoder to choose a length.
 */
#include "engine/ui/text/utf8.h"

#include <array>
#include <bit>

namespace engine::ui {
namespace {

constexpr int kPayloadBits = 6;
constexpr char32_t kPayloadMask = 0x3F;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// The least character that needs two, three and four bytes.
constexpr std::array<char32_t, 3> kLeastOfLength = {0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return std::countl_one(static_cast<unsigned char>(byte)) == 1; }

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  // For a lead byte of 0xE2 the length is 3 and the mask 0x0F, which leaves 2; the bytes 0x82 and
  // 0xAC then make it 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in `text`, so it starts the next character.
    if (text.empty() || !IsContinuation(text.front())) return kReplacementCharacter;
    character = character << kPayloadBits | (static_cast<unsigned char>(text.front()) & kPayloadMask);
    text.remove_prefix(1);
  }
  const bool valid = character >= kLeastOfLength[length - 2] && character <= kLastCharacter && !IsSurrogate(character);
  return valid ? character : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int following = 0;
    for (const char32_t least : kLeastOfLength) following += character >= least;
    // For 0x20AC `following` is 2, and the cast keeps the low byte 0xE0 of 0x3FE0.
    const char32_t marker = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(marker | character >> (kPayloadBits * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (kPayloadBits * following) & kPayloadMask));
  }
  return text;
}

}  // namespace engine::ui
