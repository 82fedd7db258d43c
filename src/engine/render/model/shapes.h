#pragma once

#include <vector>

#include "engine/render/model/polygon.h"
#include "engine/render/model/solid.h"

namespace engine {

/// Which end of a shape a face closes.
enum class End { kNone, kBottom, kTop };

/// One face of a shape.
struct ShapeFace {
  Polygon corners;
  End end = End::kNone;
  Side side = Side::kOnly;
};

/// The faces of a solid's bare shape, upright at the origin. An extrusion's outline lies in x,z.
std::vector<ShapeFace> ShapeFaces(const Solid& solid);

}  // namespace engine
