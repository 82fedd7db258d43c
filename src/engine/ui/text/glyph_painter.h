#pragma once

#include "engine/math/math.h"

namespace engine::ui {

class Painter;
struct PlacedGlyph;

/// Draws a glyph at the size that it has on screen, grown by `outline` units. `pen` is on the baseline.
void PaintGlyph(Painter& painter, const PlacedGlyph& glyph, Vec2 pen, float outline);

}  // namespace engine::ui
