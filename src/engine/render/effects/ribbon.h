#pragma once

#include <span>

#include "engine/math/math.h"
#include "engine/render/raster.h"

namespace engine {

class TriangleList;

/// A place that a ribbon passes through.
struct RibbonPoint {
  Vec3 position;
  float width = 0;
  PackedColor color;
};

/// Paints a soft-edged band through the points, turned to face `eye`.
void PaintRibbon(TriangleList& list, std::span<const RibbonPoint> points, const Vec3& eye);

}  // namespace engine
