/*
 * Builds a band as one quad for each pair of neighbouring points, with its width set square to
 * both the path and the line to the eye.
 */
#include "engine/render/effects/ribbon.h"

#include <algorithm>

#include "engine/render/effects/effect_sheet.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_list.h"

namespace engine {

void PaintRibbon(TriangleList& list, std::span<const RibbonPoint> points, const Vec3& eye) {
  const Rect dot = EffectSheet::UvOf(EffectShape::kDot);
  // A cut through the middle of the dot gives the band its edges.
  const auto corner = [&](std::size_t index, float side) -> FlatVertex {
    const RibbonPoint& point = points[index];
    // Runs from the previous point to the next, so that the quads meeting at a bend share an edge.
    // At either end the point stands in for its missing neighbour.
    const Vec3 along = points[std::min(index + 1, points.size() - 1)].position - points[index - (index > 0)].position;
    const Vec3 across = Normalized(Cross(along, eye - point.position)) * point.width;
    return {point.position + across * (side - 0.5F), {dot.Center().x, side}, point.color};
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    list.AddQuad(EffectSheet::SharedTexture(), {corner(i - 1, 0), corner(i - 1, 1), corner(i, 1), corner(i, 0)});
  }
}

}  // namespace engine
