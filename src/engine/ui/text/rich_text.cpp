#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/core/text.h"
#include "engine/ui/text/utf8.h"

namespace engine::ui {
namespace {

/// Bounds the search for a tag's end, so that a text of many "<" stays linear.
constexpr size_t kMaxTagLength = 32;

/// Softer than the pure primaries, which cannot be read on a dark panel.
constexpr std::pair<std::string_view, std::string_view> kReadableColors[] = {
    {"red", "#ff5a4d"}, {"green", "#6fdc5a"}, {"blue", "#5aa9ff"}, {"yellow", "#ffe14d"}, {"purple", "#c07bff"}};

std::optional<Color> ParseColor(std::string_view value) {
  for (const auto& [name, digits] : kReadableColors) {
    if (name == value) return Color::Parse(digits);
  }
  const std::optional<Color> color = Color::Parse(value);
  return color ? color : Color::Parse("#" + std::string(value));
}

std::optional<float> ParseSize(std::string_view value) {
  unsigned size = 0;
  const char* const end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, size);
  if (error != std::errc() || stop != end) return std::nullopt;
  return std::clamp(static_cast<float>(size), 1.0F, kMaxTagSize);
}

/// The open tags of one kind. A tag with a bad value repeats the one around it, so that its closing tag still pairs.
template <typename Value>
class TagStack {
 public:
  std::optional<Value> Top() const { return open_.empty() ? std::nullopt : open_.back(); }

  void Open(std::optional<Value> value) { open_.push_back(value ? value : Top()); }

  void Close() {
    if (!open_.empty()) open_.pop_back();
  }

 private:
  std::vector<std::optional<Value>> open_;
};

/// The tags that are open at one place in a text.
class OpenTags {
 public:
  /// Removes a tag from the start of `text` and obeys it, if one is there.
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const size_t end = text.substr(0, kMaxTagLength).find('>');
    if (end == std::string_view::npos || !Obey(ToLower(text.substr(1, end - 1)))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  StyledCharacter Style(char32_t code) const { return {code, colors_.Top(), sizes_.Top(), bolds_.Top().has_value()}; }

 private:
  static std::string_view ValueOf(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
  }

  bool Obey(std::string_view tag) {
    if (tag.starts_with("color=")) {
      colors_.Open(ParseColor(ValueOf(tag)));
    } else if (tag.starts_with("size=")) {
      sizes_.Open(ParseSize(ValueOf(tag)));
    } else if (tag == "b") {
      bolds_.Open(true);
    } else if (tag == "/color") {
      colors_.Close();
    } else if (tag == "/size") {
      sizes_.Close();
    } else if (tag == "/b") {
      bolds_.Close();
    } else {
      return false;
    }
    return true;
  }

  TagStack<Color> colors_;
  TagStack<float> sizes_;
  TagStack<bool> bolds_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view markup) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  while (!markup.empty()) {
    if (!tags.TakeTag(markup)) characters.push_back(tags.Style(TakeCharacter(markup)));
  }
  return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
  std::vector<StyledCharacter> characters;
  while (!text.empty()) characters.push_back({.code = TakeCharacter(text)});
  return characters;
}

std::string StripTags(std::string_view markup) {
  std::u32string codes;
  for (const StyledCharacter& character : ParseRichText(markup)) codes += character.code;
  return EncodeUtf8(codes);
}

}  // namespace engine::ui
