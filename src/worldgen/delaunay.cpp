#include "worldgen/delaunay.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "engine/core/log.h"

namespace Thornvale::WorldGen {

namespace {

constexpr double kEndTolerance = 1e-11;  // share of a segment at either end in which a crossing does not count
constexpr int kMaxFlipPasses = 100000;

using Edge = std::array<int, 2>;
using Triangle = std::array<int, 3>;

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

double LengthSquared(Point v) { return v.x * v.x + v.y * v.y; }

bool IsTriangleOrientedClockwise(Point a, Point b, Point c) { return SignedArea(a, b, c) <= 0; }

bool AreEdgesIntersecting(Point p1, Point p2, Point p3, Point p4) {
  const double denominator = Cross(p2 - p1, p4 - p3);
  if (denominator == 0) return false;
  const auto is_within = [](double share) { return share >= kEndTolerance && share <= 1 - kEndTolerance; };
  return is_within(Cross(p4 - p3, p1 - p3) / denominator) && is_within(Cross(p2 - p1, p1 - p3) / denominator);
}

/// Negative when `d` is inside the circle through the clockwise triangle `a`, `b`, `c`.
double IsPointInsideOutsideOrOnCircle(Point a, Point b, Point c, Point d) {
  a -= d;
  b -= d;
  c -= d;
  return LengthSquared(a) * Cross(b, c) + LengthSquared(b) * Cross(c, a) + LengthSquared(c) * Cross(a, b);
}

/// Convex in any order of the corners: `d` lies beyond exactly one side of the triangle of the others.
bool IsQuadrilateralConvex(Point a, Point b, Point c, Point d) {
  const bool turn = IsTriangleOrientedClockwise(a, b, c);
  const auto is_beyond = [&](Point from, Point to) { return IsTriangleOrientedClockwise(from, to, d) != turn; };
  return is_beyond(a, b) + is_beyond(b, c) + is_beyond(c, a) == 1;
}

bool IsVisible(std::span<const Point> sites, const std::vector<Edge>& edges, const Edge& edge, Point from) {
  const Point middle = (sites[edge[0]] + sites[edge[1]]) * 0.5;
  // The newest edges are the nearest, and so the likeliest to be in the way.
  return std::none_of(edges.rbegin(), edges.rend(), [&](const Edge& other) {
    return &other != &edge && AreEdgesIntersecting(from, middle, sites[other[0]], sites[other[1]]);
  });
}

/// Sweeps from left to right, joining each site to the edges that it can see.
std::vector<Triangle> TriangulatePoints(std::span<const Point> sites) {
  std::vector<int> order(sites.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [sites](int site) { return sites[site].x; });

  std::vector<Triangle> triangles{{order[0], order[1], order[2]}};
  std::vector<Edge> edges{{order[0], order[1]}, {order[1], order[2]}, {order[2], order[0]}};
  for (const int site : std::span(order).subspan(3)) {
    std::vector<Edge> added;
    for (const Edge& edge : edges) {
      if (!IsVisible(sites, edges, edge, sites[site])) continue;
      added.push_back({edge[0], site});
      added.push_back({edge[1], site});
      triangles.push_back({edge[0], site, edge[1]});
    }
    edges.insert(edges.end(), added.begin(), added.end());
  }
  return triangles;
}

void OrientTrianglesClockwise(std::span<const Point> sites, std::vector<Triangle>& triangles) {
  for (auto& [v1, v2, v3] : triangles) {
    if (!IsTriangleOrientedClockwise(sites[v1], sites[v2], sites[v3])) std::swap(v1, v2);
  }
}

Triangulation TransformFromTriangleToHalfEdge(const std::vector<Triangle>& triangles) {
  Triangulation mesh;
  std::map<Edge, int> by_ends;
  for (const Triangle& triangle : triangles) {
    const int first = static_cast<int>(mesh.edges.size());
    for (int corner = 0; corner < 3; ++corner) {
      const int next = (corner + 1) % 3;
      const int previous = (corner + 2) % 3;
      mesh.edges.push_back({triangle[corner], first / 3, first + next, first + previous});
      by_ends.emplace(Edge{triangle[previous], triangle[corner]}, first + corner);
    }
    mesh.triangles.push_back(first);
  }
  for (HalfEdge& edge : mesh.edges) {
    const auto reverse = by_ends.find({edge.v, mesh.StartOf(edge)});
    if (reverse != by_ends.end()) edge.oppositeEdge = reverse->second;
  }
  return mesh;
}

/// Makes `ring` the half-edges of the triangle, in that order.
void Link(Triangulation& mesh, int triangle, std::array<int, 3> ring) {
  for (int i = 0; i < 3; ++i) {
    HalfEdge& edge = mesh.edges[ring[i]];
    edge.t = triangle;
    edge.nextEdge = ring[(i + 1) % 3];
    edge.prevEdge = ring[(i + 2) % 3];
  }
  mesh.triangles[triangle] = ring[0];
}

/// Moves the edge to the other diagonal of the two triangles that share it.
void FlipEdge(Triangulation& mesh, int a1) {
  const HalfEdge a = mesh.edges[a1];
  const int b1 = a.oppositeEdge;
  const HalfEdge b = mesh.edges[b1];
  mesh.edges[a1].v = mesh.edges[a.nextEdge].v;
  mesh.edges[b1].v = mesh.edges[b.nextEdge].v;
  Link(mesh, a.t, {a.prevEdge, b.nextEdge, a1});
  Link(mesh, b.t, {b1, b.prevEdge, a.nextEdge});
}

bool ShouldFlip(std::span<const Point> sites, const Triangulation& mesh, const HalfEdge& edge) {
  if (edge.oppositeEdge == HalfEdge::kNone) return false;
  const Point& a = sites[edge.v];
  const Point& b = sites[mesh.edges[edge.nextEdge].v];
  const Point& c = sites[mesh.StartOf(edge)];
  const Point& d = sites[mesh.edges[mesh.edges[edge.oppositeEdge].nextEdge].v];
  return IsPointInsideOutsideOrOnCircle(a, b, c, d) < 0 && IsQuadrilateralConvex(a, b, c, d) &&
         IsPointInsideOutsideOrOnCircle(b, c, d, a) >= 0;
}

/// Answers whether it flipped any.
bool FlipBadEdges(std::span<const Point> sites, Triangulation& mesh) {
  bool flipped = false;
  for (int edge = 0; edge < std::ssize(mesh.edges); ++edge) {
    if (!ShouldFlip(sites, mesh, mesh.edges[edge])) continue;
    FlipEdge(mesh, edge);
    flipped = true;
  }
  return flipped;
}

}  // namespace

Triangulation TriangulateByFlippingEdges(std::span<const Point> sites) {
  std::vector<Triangle> triangles = TriangulatePoints(sites);
  OrientTrianglesClockwise(sites, triangles);
  Triangulation mesh = TransformFromTriangleToHalfEdge(triangles);
  for (int pass = 0; pass < kMaxFlipPasses; ++pass) {
    if (!FlipBadEdges(sites, mesh)) return mesh;
  }
  engine::Log::Warning("Stuck in endless loop");
  return mesh;
}

Point CalculateCircleCenter(Point p1, Point p2, Point p3) {
  // By determinants rather than slopes, which fail for sides along an axis.
  const Point b = p2 - p1;
  const Point c = p3 - p1;
  const Point offset(c.y * LengthSquared(b) - b.y * LengthSquared(c), b.x * LengthSquared(c) - c.x * LengthSquared(b));
  return p1 + offset / (2 * Cross(b, c));
}

}  // namespace Thornvale::WorldGen
