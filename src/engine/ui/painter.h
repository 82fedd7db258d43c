#pragma once

#include <array>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/projection.h"
#include "engine/ui/sprites/atlas.h"

namespace engine {
class TriangleList;
}

namespace engine::ui {

/// The side of a line through `point` to which `normal` points.
struct HalfPlane {
  Vec2 point;
  Vec2 normal;
};

/// Turns one graphic's quads into triangles on the screen. It cuts them to masks and fills itself, so that neither
/// costs a draw call.
class Painter {
 public:
  Color color{1, 1, 1, 1};      ///< Multiplied by the tint.
  std::vector<HalfPlane> cuts;  ///< Only what is inside all of them is drawn. In the graphic's space.

  Painter(TriangleList& list, const Projection& projection, const Area& clip, Color tint);

  float PixelsPerUnit() const { return pixels_per_unit_; }

  /// Draws the `part` of `region`, given as shares of its size, over `area`.
  void Quad(const Area& area, const Atlas::Region& region, const Area& part = {Vec2(0), Vec2(1)});
  /// Draws all of `region` with its lower left corner on a whole pixel, which keeps glyphs sharp.
  void SnappedQuad(const Area& area, const Atlas::Region& region);
  /// Fills `area` with no texture, blending smoothly between the paints of its corners, which multiply the colour.
  /// They are multiplied by their alpha, as a bitmap's pixels are, and go round from the lower left, upwards first.
  /// Where no texture needs sampling, a pixel costs half as much.
  void ShadedQuad(const Area& area, const std::array<Vec4, 4>& paints);
  /// Lays a vignette over `area` that reaches `paint` at its rim, which multiplies the colour as above, where it can be
  /// laid on the finished picture: where the area is upright on the screen and covers it, nothing is cut from it, and
  /// nothing of the interface is drawn under it yet. Returns whether it was.
  bool Vignette(const Area& area, const Vec4& paint, float start, float end);

 private:
  void Draw(const Area& area, const Atlas::Region& region, const Area& part, Vec2 screen_shift,
            const std::array<Vec4, 4>& paints);

  TriangleList& list_;
  Projection projection_;
  Area clip_;  ///< Pixels.
  Color tint_;
  float pixels_per_unit_;
};

}  // namespace engine::ui
