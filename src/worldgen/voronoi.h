#pragma once

#include <vector>

#include "engine/math/color.h"
#include "worldgen/delaunay.h"

namespace Thornvale::WorldGen {

/// A piece of a cell's border.
struct VoronoiEdge {
  Point v1;
  Point v2;
};

/// The part of the map that is nearer to one site than to any other.
struct VoronoiCell {
  Point sitePos;
  engine::Color color;
  std::vector<VoronoiEdge> edges;
  std::vector<Point> borderCoordinates;  ///< Clockwise. Fewer than three for a cell outside the map.
};

/// Divides the square map into cells around random sites.
class Voronoi {
 public:
  // The result of the last `Generate`.
  static inline std::vector<Point> sites;
  static inline std::vector<VoronoiCell> cells;

  /// The map reaches `map_size` from the origin on both axes. Draws from the global generator.
  static void Generate(float map_size, float nb_points);

  /// Cells with their edges, but no border yet. Those of the outermost sites are open.
  static std::vector<VoronoiCell> GenerateVoronoiDiagram(const std::vector<Point>& points);
  /// Chains each cell's edges into a border, and cuts that to the map.
  static void ClipDiagram(std::vector<VoronoiCell>& diagram, double halfWidth);
};

}  // namespace Thornvale::WorldGen
