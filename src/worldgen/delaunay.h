#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace Thornvale::WorldGen {

/// A place on the map: x, and in `y` the world's z. Floats would misjudge nearly collinear sites, and leave holes.
using Point = glm::dvec2;

/// One direction of a triangle's side. Everything is named by its index.
struct HalfEdge {
  static constexpr int kNone = -1;

  int v = 0;  ///< The site that it points to.
  int t = 0;  ///< Its triangle.
  int nextEdge = 0;
  int prevEdge = 0;
  int oppositeEdge = kNone;  ///< None on the outer boundary.
};

/// A Delaunay triangulation as a half-edge mesh whose triangles run clockwise. Saved worlds depend on the order of its
/// triangles, so the method must not change.
struct Triangulation {
  std::vector<HalfEdge> edges;
  std::vector<int> triangles;  ///< One half-edge of each.

  int StartOf(const HalfEdge& edge) const { return edges[edge.prevEdge].v; }
};

/// Needs at least three sites.
Triangulation TriangulateByFlippingEdges(std::span<const Point> sites);

/// Twice the area of the triangle; positive when it runs counter-clockwise.
inline double SignedArea(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Point CalculateCircleCenter(Point p1, Point p2, Point p3);

}  // namespace Thornvale::WorldGen
