#pragma once

#include <vector>

#include "engine/render/model/polygon.h"

namespace engine {

struct Solid;

/// One face of a shape.
struct ShapeFace {
  Polygon corners;
  bool is_end = false;  ///< Closes the shape at its bottom or top.
};

/// The faces of a solid's bare shape, upright at the origin. An extrusion's outline lies in x,z.
std::vector<ShapeFace> ShapeFaces(const Solid& solid);

}  // namespace engine
