/*
 * Checks the cells that Voronoi makes from random or given sites: together they fill the map,
 * their corners lie nearest to their own site, and sites in line do not break them. Generate draws
 * from Random, so the tests seed it first.
 */
#include "worldgen/voronoi.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"

namespace Thornvale::WorldGen {
namespace {

/// Positive for a clockwise border.
double AreaOf(const VoronoiCell& cell) {
  const std::vector<Point>& border = cell.borderCoordinates;
  double area = 0;
  // Sums a fan of triangles from the first corner. Fewer than three corners give 0, and a border
  // that runs the wrong way counts as negative, which spoils the sum below.
  for (size_t i = 2; i < border.size(); ++i) area -= SignedArea(border[0], border[i - 1], border[i]) / 2;
  return area;
}

TEST(Voronoi, CellsCoverTheMapWhateverTheSeed) {
  constexpr double kMapSize = 200;
  constexpr double kSlivers = 40;  // square metres: an edge under 0.1 m is dropped, which narrows the cells at its ends
  for (int seed = 1; seed <= 500; ++seed) {
    engine::Random::Seed(seed);
    Voronoi::Generate(kMapSize, 100);
    double area = 0;
    for (const VoronoiCell& cell : Voronoi::cells) area += AreaOf(cell);
    // The map reaches kMapSize to each side of the middle, so it measures 400 by 400.
    ASSERT_NEAR(area, 4 * kMapSize * kMapSize, kSlivers) << "seed " << seed;
  }
}

TEST(Voronoi, NoCornerOfACellIsNearerToAnotherSite) {
  engine::Random::Seed(7);
  Voronoi::Generate(100, 59.5F);
  EXPECT_EQ(Voronoi::sites.size(), 60U + 4);
  for (const VoronoiCell& cell : Voronoi::cells) {
    for (const Point& corner : cell.borderCoordinates) {
      for (const Point& site : Voronoi::sites) {
        ASSERT_LE(glm::distance(corner, cell.sitePos), glm::distance(corner, site) + 0.2);
      }
    }
  }
}

TEST(Voronoi, SitesInLineWithTheAxesGiveFiniteCells) {
  // The borders lie halfway, at 5 on each axis, so the middle cell is a square of 10 by 10.
  auto cells = Voronoi::GenerateVoronoiDiagram({{0, 0}, {0, 10}, {0, -10}, {10, 0}, {-10, 0}});
  Voronoi::ClipDiagram(cells, 100);
  EXPECT_NEAR(AreaOf(*std::ranges::find(cells, Point(0, 0), &VoronoiCell::sitePos)), 100, 1e-9);
}

}  // namespace
}  // namespace Thornvale::WorldGen
