/*
 * Compares the engine's path search with direct calls to Detour over the same mesh and trips. Each
 * side first plans its own world and trips outside the timed loop, then answers all the trips in
 * each iteration. The library side borrows the mesh that the engine's current surface baked, so
 * planning must come before its query is set up. The ratio thus shows what the engine adds to the
 * search itself.
 */
#include <recastnavigation/DetourNavMeshQuery.h>

#include "budget.h"
#include "engine/content/content.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/prelude.h"

namespace {

using namespace engine;

constexpr float kWorldSide = 200;  // Metres.
constexpr float kTripReach = 40;   // Metres along each axis.
constexpr int kObstacleCount = 2000;
constexpr int kTripCount = 100;
constexpr int kMaxSearchNodes = 16384;
constexpr int kMaxPolygons = 2048;
constexpr int kMaxCorners = 256;

struct Trip {
  Vec3 from;
  Vec3 to;
};

Vec3 RandomPoint(float reach) {
  const float x = Random::Range(-reach, reach);
  const float z = Random::Range(-reach, reach);
  return {x, 0, z};
}

/// Bakes a wooded world, and answers walks across it.
std::vector<Trip> PlanTrips() {
  Scene::Clear();
  // The two sides plan in separate processes, so this fixed seed is what gives both the same
  // obstacles and trips. Another random draw on one side alone would make them differ.
  Random::Seed(1);
  const Ref<SceneObject> floor = Content::Build("{static: true, components: {BoxCollider: {}}}");
  for (int i = 0; i < kObstacleCount; ++i) {
    const Vec3 place = RandomPoint(kWorldSide / 2);
    const float width = Random::Range(0.5F, 2.0F);
    Instantiate(floor)->SetLocalPose(place, Euler(0, static_cast<float>(i), 0), {width, 6, width});
  }
  floor->SetLocalPose({0, -0.5F, 0}, kIdentity, {kWorldSide, 1, kWorldSide});
  SceneObject::Create("Navigation")->AddComponent<NavSurface>();

  std::vector<Trip> trips;
  // Draws again whenever either end finds no point on the mesh, so the list holds exactly 100
  // trips with usable ends.
  while (trips.size() < kTripCount) {
    const Vec3 place = RandomPoint(kWorldSide / 2);
    const std::optional<Vec3> from = Navigation::NearestPoint(place, 1);
    // The offset is at most 40 along each axis, so before snapping an end lies at most about 57
    // metres from its start.
    const std::optional<Vec3> to = Navigation::NearestPoint(place + RandomPoint(kTripReach), 1);
    if (from && to) trips.push_back({*from, *to});
  }
  return trips;
}

int CornersByLibrary(const dtNavMeshQuery& query, const Trip& trip) {
  const dtQueryFilter filter;
  // Detour takes half extents, so this searches a box one metre wide around each end.
  const Vec3 reach(0.5F);
  dtPolyRef first = 0;
  dtPolyRef last = 0;
  Trip snapped;
  query.findNearestPoly(&trip.from.x, &reach.x, &filter, &first, &snapped.from.x);
  query.findNearestPoly(&trip.to.x, &reach.x, &filter, &last, &snapped.to.x);

  dtPolyRef route[kMaxPolygons];
  // Detour writes three floats for each corner, so 256 corners need 768.
  float corners[3 * kMaxCorners];
  int length = 0;
  int count = 0;
  query.findPath(first, last, &snapped.from.x, &snapped.to.x, &filter, route, &length, kMaxPolygons);
  query.findStraightPath(&snapped.from.x, &snapped.to.x, route, length, corners, nullptr, nullptr, &count, kMaxCorners);
  return count;
}

void PathsThroughEngine(TimedLoop& loop) {
  const std::vector<Trip> trips = PlanTrips();
  for ([[maybe_unused]] auto iteration : loop) {
    for (const Trip& trip : trips) benchmark::DoNotOptimize(Navigation::FindPath(trip.from, trip.to));
  }
}

void PathsOnLibrary(TimedLoop& loop) {
  const std::vector<Trip> trips = PlanTrips();
  dtNavMeshQuery query;
  // Allocates the search nodes once, before timing, and the query is then reused for every trip.
  query.init(&NavSurface::Current()->GetMesh()->Tiles(), kMaxSearchNodes);
  for ([[maybe_unused]] auto iteration : loop) {
    for (const Trip& trip : trips) benchmark::DoNotOptimize(CornersByLibrary(query, trip));
  }
}

const Budget kPath("path", AtMost(1.5), PathsThroughEngine, PathsOnLibrary);

}  // namespace
