// Where a Buildable settles, and whether that spot will do.

#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "survival/player/player_character.h"
#include "world/objects/buildable.h"

using namespace engine;

namespace Thornvale {

namespace {

// The number of offsets is also the number of hits that a flat floor requires, so adding a probe
// tightens those checks too.
constexpr std::array kProbeOffsets{kZero, kRight, kLeft, kForward, kBack};
constexpr float kLeastGridSize = 0.1f;
constexpr float kLeastObstacleRadius = 0.01f;
constexpr float kQuarterTurn = 90;

// With a step of 1, 2.6 becomes 3; with a step of 90, 130 becomes 90. The step must not be zero.
float Snap(float value, float step) { return Round(value / step) * step; }

}  // namespace

std::vector<RaycastHit> Buildable::Probe(Vec3 pos, float height, LayerMask mask) const {
  std::vector<RaycastHit> hits;
  for (const Vec3& offset : kProbeOffsets) {
    // The offsets follow the world's axes, not the object's rotation. With a height of 0.4 and the
    // default ground distance of 0.4, a ray is 0.8 long and ends 0.4 below the position.
    const Ray ray(pos + kUp * height + offset * build_obstacle_radius, kDown);
    // Ignoring triggers keeps the ghost's own colliders, which SetSolid has made triggers, from
    // catching the rays.
    if (const auto hit = Physics::Raycast(ray, height + build_ground_dist, mask, Triggers::kIgnore)) {
      hits.push_back(*hit);
    }
  }
  return hits;
}

void Buildable::FindAutoPosition() {
  // The grid comes first, because the floor is sought under the snapped spot. The final height may
  // therefore lie off the grid.
  if (IsGrid()) Owner()->SetPose(FindGridPosition(Position()), FindGridRotation(Rotation()));
  Owner()->SetPosition(FindBuildPosition(Position(), floor_layer));
}

Vec3 Buildable::FindGridPosition(Vec3 pos) const {
  // Treats a tiny or zero grid size as no grid, which also keeps Snap from dividing by zero.
  if (grid_size < kLeastGridSize) return pos;
  return {Snap(pos.x, grid_size), Snap(pos.y, grid_size), Snap(pos.z, grid_size)};
}

Quat Buildable::FindGridRotation(Quat rotation) {
  const Vec3 angles = EulerAngles(rotation);
  return Euler(angles.x, Snap(angles.y, kQuarterTurn), angles.z);
}

Vec3 Buildable::FindBuildPosition(Vec3 pos, LayerMask mask) const {
  // The shortest ray marks the highest surface. With build_distance 2, a hit at 1.5 raises the
  // object by 0.5; a hit at 2.3 lies below it and changes nothing, as does no hit.
  float drop = build_distance;
  for (const RaycastHit& hit : Probe(pos, build_distance, mask)) drop = std::min(drop, hit.distance);
  return pos + kUp * (build_distance - drop);
}

bool Buildable::CheckIfCanBuild() const {
  return !CheckIfOverlap() && CheckIfFlatGround() && CheckIfAccessible() && CheckValidFloor();
}

bool Buildable::IsOwn(Ref<Collider> collider) const { return collider->GetComponentInParent<Buildable>() == this; }

bool Buildable::CheckIfOverlap() const {
  // Floor layers are taken out, or the ground under the ghost would count as an obstacle.
  const LayerMask obstacles = obstacle_layer & ~floor_layer;
  // Characters and the object's own parts never block a build.
  const auto blocks = [this](Ref<Collider> other) { return !other->GetComponent<PlayerCharacter>() && !IsOwn(other); };
  for (const Ref<Collider> collider : colliders) {
    const auto inside =
        Physics::OverlapBox(Position(), collider->WorldBounds().Extents(), obstacles, Triggers::kIgnore);
    if (std::ranges::any_of(inside, blocks)) return true;
  }
  // A radius of 0.01 or less switches this test off and leaves only the boxes above.
  return build_obstacle_radius > kLeastObstacleRadius &&
         std::ranges::any_of(Physics::OverlapSphere(Position(), build_obstacle_radius, obstacles), blocks);
}

bool Buildable::CheckIfFlatGround() const {
  // Surfaces on any layer count here; whether they are floor is left to CheckValidFloor.
  return !build_flat_floor || Probe(Position(), build_ground_dist, kAllLayers).size() == kProbeOffsets.size();
}

bool Buildable::CheckValidFloor() const {
  // Probing all layers means the first thing hit decides: a crate standing on the floor hides the
  // floor from that ray.
  const auto on_floor =
      std::ranges::count_if(Probe(Position(), build_ground_dist, kAllLayers),
                            [this](const RaycastHit& hit) { return floor_layer.Contains(hit.object->Layer()); });
  return on_floor >= (build_flat_floor ? std::ssize(kProbeOffsets) : 1);
}

// Probes the floor layers alone, so things later put on the floor do not hide it, and one hit is
// enough to keep the building up.
bool Buildable::CheckValidFloorBuilt() const { return !Probe(Position(), build_ground_dist, floor_layer).empty(); }

bool Buildable::CheckIfAccessible() const {
  if (!building_character) return false;
  if (position_set || !UsesGamepad()) return true;
  // The line ends build_ground_dist above the object's position, not at its foot, where the floor
  // itself could get in the way.
  const auto hit = Physics::Linecast(building_character->GetColliderCenter(), Position() + kUp * build_ground_dist,
                                     kAllLayers, Triggers::kIgnore);
  return !hit || IsOwn(hit->collider);
}

}  // namespace Thornvale
