#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// The corners of a roughly flat face, clockwise from outside.
using Polygon = std::vector<Vec3>;

/// Points out of the polygon's front; its length is twice the area.
Vec3 AreaVector(const Polygon& polygon);

/// Cuts a simple polygon, convex or not, into triangles. Repeated corners are dropped first.
std::vector<std::array<Vec3, 3>> Triangulate(Polygon polygon);

/// The polygon with every edge moved inwards by `distance`.
Polygon Inset(const Polygon& polygon, float distance);

}  // namespace engine
