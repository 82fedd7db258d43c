/*
 * Holds stateless helpers: smoothing and timers based on the frame time, conversions between
 * directions and angles in degrees, and two physics queries. The queries gather colliders around a
 * position, then reduce the covers or visibility zones found on them to one answer.
 */
#include "scenes/enemies/util.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "scenes/enemies/actors/visibility_zones.h"
#include "scenes/enemies/cover/cover_search.h"
#include "scenes/enemies/layers.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kStandingRoom = 0.3F;  ///< Metres from a cover's face and ends to a place at it.
constexpr float kZoneReach = 1;        ///< Metres within which a zone counts for a position.

template <class Zone>
void AddZoneOf(const Collider& collider, std::vector<Ref<Zone>>& zones) {
  if (const Ref<Zone> zone = collider.GetComponent<Zone>()) zones.push_back(zone);
}

}  // namespace

// The exponential makes the approach independent of the frame rate: at rate 5, one frame of 0.1 s
// closes 1 - e^-1, about 63% of the gap, and two frames of 0.05 s close just as much.
float Util::LerpFactor(float rate) { return Clamp01(1 - std::exp(-2 * rate * Time::Delta())); }

float Util::Lerp(float value, float target, float rate) { return engine::Lerp(value, target, LerpFactor(rate)); }

Vec3 Util::Lerp(Vec3 value, Vec3 target, float rate) { return engine::Lerp(value, target, LerpFactor(rate)); }

void Util::CountDown(float& seconds) { seconds = std::max(seconds - Time::Delta(), 0.0F); }

// Yaw counts from +z towards +x, so (1, 0, 0) gives 90; `HorizontalVector` is the inverse for
// level unit vectors.
float Util::HorizontalAngle(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

float Util::VerticalAngle(Vec3 direction) { return std::atan2(-direction.y, Length(Flat(direction))) * kRadToDeg; }

Vec3 Util::HorizontalVector(float angle) { return {std::sin(angle * kDegToRad), 0, std::cos(angle * kDegToRad)}; }

std::optional<CoverPoint> Util::GetClosestCover(Vec3 position, float radius) {
  std::optional<CoverPoint> closest;
  for (const Ref<Collider> collider : Physics::OverlapSphere(position, radius, Layers::Cover)) {
    const Ref<Cover> cover = CoverSearch::GetCover(collider->Owner());
    if (!cover) continue;
    const Vec3 point = cover->ClosestPointTo(position, kStandingRoom, kStandingRoom);
    // Compares the places to stand, not the colliders, as a long cover may have its centre far
    // away. On a tie the first one found stays.
    if (!closest || Distance(point, position) < Distance(closest->point, position)) closest = {cover, point};
  }
  return closest;
}

// The order of the loops sets the precedence: light overrides darkness, and grass caps both. With
// a view of 20 and offers of 5 from dark, 15 from light and 8 from grass, the result goes 5, 15,
// 8.
float Util::GetViewDistance(float viewDistance, const VisibilityZones& zones, bool isAlerted) {
  float result = viewDistance;
  for (const Ref<DarkZone> zone : zones.dark) {
    if (zone) result = std::min(result, zone->Offer(viewDistance, isAlerted));
  }
  for (const Ref<LightZone> zone : zones.light) {
    if (zone) result = std::max(result, zone->Offer(viewDistance));
  }
  for (const Ref<GrassZone> zone : zones.grass) {
    if (zone) result = std::min(result, zone->Offer(viewDistance, isAlerted));
  }
  return result;
}

float Util::GetViewDistance(Vec3 position, float viewDistance, bool isAlerted) {
  VisibilityZones zones;
  for (const Ref<Collider> collider : Physics::OverlapSphere(position, kZoneReach, Layers::Zones)) {
    AddZoneOf(*collider, zones.dark);
    AddZoneOf(*collider, zones.light);
    AddZoneOf(*collider, zones.grass);
  }
  return GetViewDistance(viewDistance, zones, isAlerted);
}

}  // namespace Mirelock
