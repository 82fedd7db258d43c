/*
 * Paints a sprite or a plain quad, whole or in part. A partial fill sets half-planes as the
 * painter's cuts and then paints the full picture, so the sprite needs to know nothing of the
 * fill.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <numbers>

#include "engine/prelude.h"
#include "engine/ui/painter.h"

namespace engine::ui {

ENGINE_REGISTER(Image);

namespace {

// A cut keeps the side that its normal points to. For x from 0 to 200 and an amount of 0.25, a
// fill from the left keeps x up to 50, and one from the right keeps x from 150.
HalfPlane StraightCut(Fill fill, float amount, const Area& area) {
  const Vec2 from_low = glm::mix(area.min, area.max, amount);
  const Vec2 from_high = glm::mix(area.max, area.min, amount);
  switch (fill) {
    case Fill::kFromLeft: return {from_low, {-1, 0}};
    case Fill::kFromBottom: return {from_low, {0, -1}};
    case Fill::kFromRight: return {from_high, {1, 0}};
    default: return {from_high, {0, 1}};
  }
}

/// The cuts that leave a wedge of at most half a turn. Turns count from the top.
std::vector<HalfPlane> Wedge(Vec2 center, float from_turns, float to_turns, bool clockwise) {
  // The direction in which the turn proceeds at a given point. Clockwise from 0 to 0.25, the
  // normals are (1, 0) and (0, 1), which leave the upper right quarter.
  const auto onwards = [&](float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return Vec2(clockwise ? std::cos(angle) : -std::cos(angle), -std::sin(angle));
  };
  return {{center, onwards(from_turns)}, {center, -onwards(to_turns)}};
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>();
  type.Field("sprite", &Image::sprite);
  type.Field("fill", &Image::fill);
  type.Field("fill_amount", &Image::fill_amount);
}

void Image::Paint(Painter& painter, const Area& area) const {
  // Written as a negation so that NaN is refused too.
  if (!(fill_amount > 0)) return;
  painter.color = color;
  if (fill_amount >= 1) {
    PaintWhole(painter, area);
  } else if (fill == Fill::kClockwise || fill == Fill::kCounterclockwise) {
    constexpr float kHalfTurn = 0.5F;  // A wedge covers at most half of the circle.
    // An amount of 0.75 is painted twice, from 0 to 0.5 and from 0.5 to 0.75, since two cuts
    // together cannot leave more than half a turn.
    for (int half = 0; kHalfTurn * static_cast<float>(half) < fill_amount; ++half) {
      const float start = kHalfTurn * static_cast<float>(half);
      painter.cuts = Wedge(area.Center(), start, std::min(start + kHalfTurn, fill_amount), fill == Fill::kClockwise);
      PaintWhole(painter, area);
    }
  } else {
    painter.cuts = {StraightCut(fill, fill_amount, area)};
    PaintWhole(painter, area);
  }
}

void Image::PaintWhole(Painter& painter, const Area& area) const {
  if (sprite) {
    sprite->Paint(painter, area);
  } else {
    painter.Quad(area, Atlas::White());
  }
}

}  // namespace engine::ui
