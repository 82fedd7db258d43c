/*
 * Lays out a text and draws it glyph by glyph, keeping each layout until something it was made
 * from changes. Lines gives the layout for the present rectangle, shrunk if allowed, and TextArea,
 * PaintLayer and the preferred height build on it. The preferred width has its own cache, so that
 * asking for it does not evict the boxed layout. Const calls write to these caches, so a returned
 * layout may be replaced by a later call.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/ui/painter.h"
#include "engine/ui/text/glyph_painter.h"
#include "engine/ui/text/typeface.h"

namespace engine::ui {

ENGINE_REGISTER(Text);

namespace {

/// What each attempt to make a text fit multiplies its size by.
constexpr float kShrinkStep = 0.94F;

int layouts_made = 0;

// The scale falls by steps until the text fits or reaches `min_scale`, where the layout is
// returned even if it overflows. `format` is a copy, so the caller's keeps its scale of 1 and can
// serve as the cache key.
TextLayout ShrinkToFit(std::span<const StyledCharacter> characters, TextFormat format, Vec2 box, float min_scale) {
  for (;;) {
    TextLayout layout = LayOutText(characters, format);
    if (format.scale <= min_scale || !layout.Overflows(box)) return layout;
    format.scale = std::max(format.scale * kShrinkStep, min_scale);
  }
}

}  // namespace

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>();
  type.Field("text", &Text::text);
  type.Field("font", &Text::font);
  type.Field("size", &Text::size);
  type.Field("min_size", &Text::min_size);
  type.Field("align", &Text::align);
  type.Field("bold", &Text::bold);
  type.Field("wrap", &Text::wrap);
  type.Field("rich", &Text::rich);
  type.Field("line_spacing", &Text::line_spacing);
  type.Field("outline", &Text::outline);
  type.Field("outline_color", &Text::outline_color);
  type.Field("shadow", &Text::shadow);
  type.Field("shadow_color", &Text::shadow_color);
}

int Text::LayoutCount() { return layouts_made; }

std::string Text::PlainText() const { return rich ? StripTags(text) : text; }

TextFormat Text::Format(float width) const {
  return {font ? &font->GetTypeface() : nullptr, size, bold, line_spacing, wrap ? width : kInfinity};
}

float Text::AdvanceOf(std::string_view plain_text) const {
  // Even an empty text is laid out as one line, so back() has something to return.
  return LayOutText(ParsePlainText(plain_text), Format(kInfinity)).lines.back().advance;
}

const TextLayout& Text::LayOut(CachedLayout& cache, Vec2 box, float min_scale) const {
  const TextFormat format = Format(box.x);
  // Without shrinking the box cannot change the result, so a new height alone must not cause a new
  // layout. The wrap width still counts, through `format`.
  if (min_scale >= 1) box = Vec2(kInfinity);
  const bool same_room = cache.min_scale == min_scale && cache.box == box;
  if (!cache.layout || cache.text != text || cache.rich != rich || cache.format != format || !same_room) {
    const std::vector<StyledCharacter> characters = rich ? ParseRichText(text) : ParsePlainText(text);
    cache = {text, rich, format, min_scale, box, ShrinkToFit(characters, format, box, min_scale)};
    ++layouts_made;
  }
  return *cache.layout;
}

const TextLayout& Text::Lines() const {
  const Ref<Rect> rect = GetRect();
  const bool shrinks = min_size > 0 && min_size < size && !rect->Fits(1);
  // A size of 24 with a `min_size` of 12 gives a lowest scale of 0.5, which applies to tagged
  // sizes as well.
  return LayOut(boxed_, rect->Size(), shrinks ? min_size / size : 1);
}

float Text::PreferredLength(int axis) const {
  return axis == 0 ? LayOut(unwrapped_, Vec2(kInfinity), 1).size.x : Lines().size.y;
}

Area Text::TextArea() const {
  const Area area = GetRect()->LocalArea();
  const Vec2 extent = Lines().size;
  const Vec2 corner = area.min + (area.Size() - extent) * PointOf(align);
  return {corner, corner + extent};
}

void Text::Paint(Painter& painter, const Area&) const {
  if (text.empty()) return;
  // Painted back to front. The shadow is grown by the outline too, so that it matches the outlined
  // letters.
  if (shadow != Vec2(0)) PaintLayer(painter, shadow, outline, shadow_color);
  if (outline > 0) PaintLayer(painter, Vec2(0), outline, outline_color);
  PaintLayer(painter, Vec2(0), 0, std::nullopt);
}

void Text::PaintLayer(Painter& painter, Vec2 offset, float growth, std::optional<Color> backing) const {
  const Area block = TextArea();
  for (const TextLine& line : Lines().lines) {
    // Aligning by `width` keeps trailing spaces from pushing a line aside. Baselines count down
    // from the top, while y grows upwards.
    const Vec2 start(block.min.x + (block.Size().x - line.width) * PointOf(align).x, block.max.y - line.baseline);
    for (const PlacedGlyph& glyph : line.glyphs) {
      const bool colored = glyph.typeface->IsColored();
      if (backing && colored) continue;
      // The text's own alpha is set to 1 here because the next line multiplies by it; otherwise it
      // would count twice. White leaves a coloured glyph's colours as they are.
      painter.color = backing.value_or(colored ? kWhite : glyph.color.value_or(color.WithAlpha(1)));
      painter.color.a *= color.a * (backing && glyph.color ? glyph.color->a : 1);
      PaintGlyph(painter, glyph, start + offset + Vec2(glyph.x, 0), growth);
    }
  }
}

}  // namespace engine::ui
