// Texts come from the remote configuration too, so any bytes must parse and lay out.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  const std::vector<engine::ui::StyledCharacter> characters = engine::ui::ParseRichText(markup);
  // Stripping the tags must leave exactly the characters that the parser styles, also for bytes
  // that are not valid UTF-8.
  if (engine::ui::DecodeUtf8(engine::ui::StripTags(markup)).size() != characters.size()) std::abort();

  // The input's length sets the wrap width, from 0 to 199.
  const engine::ui::TextLayout layout =
      engine::ui::LayOutText(characters, {.wrap_width = static_cast<float>(size % 200)});
  // Even an empty text has one line, and wrapping adds at most one line per character.
  if (layout.lines.empty() || layout.lines.size() > characters.size() + 1) std::abort();
  if (!std::isfinite(layout.size.x) || !std::isfinite(layout.size.y)) std::abort();
  return 0;
}
