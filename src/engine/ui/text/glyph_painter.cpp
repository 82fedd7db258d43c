#include "engine/ui/text/glyph_painter.h"

#include <algorithm>

#include "engine/ui/painter.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/typeface.h"

namespace engine::ui {
namespace {

// Up to this many pixels to the em, every size is drawn by itself and copied pixel for pixel. Larger ones are drawn in
// steps and scaled, so that a growing text does not flood the atlas.
constexpr float kLargestExactSize = 56;
constexpr float kSizeStep = 16;
constexpr float kLargestSize = 256;
constexpr float kLeastSize = 2;
constexpr float kOutlineStepsPerPixel = 2;

const Atlas::Region& RegionOf(const PlacedGlyph& glyph, int size, int outline_steps) {
  const std::uint64_t form = (static_cast<std::uint64_t>(outline_steps) << 10 | size) << 1 | glyph.bold;
  const Atlas::Key key{glyph.typeface, form << 32 | glyph.index};
  if (const Atlas::Region* const region = Atlas::Find(key)) return *region;
  const Typeface::Picture picture =
      glyph.typeface->Draw(glyph.index, size, glyph.bold, outline_steps / kOutlineStepsPerPixel);
  return Atlas::Add(key, picture.bitmap, picture.offset);
}

}  // namespace

void PaintGlyph(Painter& painter, const PlacedGlyph& glyph, Vec2 pen, float outline) {
  const float on_screen = glyph.size * painter.PixelsPerUnit();
  if (!(on_screen >= kLeastSize)) return;
  const bool exact = on_screen <= kLargestExactSize;
  const float drawn =
      exact ? std::round(on_screen) : std::min(std::ceil(on_screen / kSizeStep) * kSizeStep, kLargestSize);
  const float units_per_texel = exact ? 1 / painter.PixelsPerUnit() : glyph.size / drawn;

  const int outline_steps = static_cast<int>(std::ceil(outline / units_per_texel * kOutlineStepsPerPixel));
  const Atlas::Region& region = RegionOf(glyph, static_cast<int>(drawn), outline_steps);
  const Vec2 corner = pen + region.offset * units_per_texel;
  painter.SnappedQuad({corner, corner + region.size * units_per_texel}, region);
}

}  // namespace engine::ui
