/*
 * Answers casts and overlaps in two stages: the world offers colliders whose boxes may be met,
 * then each one's solid is tested exactly. Queries go through World::Synced, so queued collider
 * changes are taken in first. Casts share Segment, which holds the start and the full motion, and
 * measure impacts as fractions of that motion. The layer rules and the calls of the frame loop are
 * passed on to the same world.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

using namespace physics;

constexpr float kLongestCast = 10000;  ///< Metres; stands in for an unlimited one.

/// Which colliders a query finds.
struct Filter {
  LayerMask mask;
  Triggers triggers;

  // The layer is tested here even though the world is given the mask, because the world promises
  // at least the colliders of those layers, not only those. It knows nothing of the trigger
  // choice.
  bool Accepts(const ColliderProxy& proxy) const {
    return mask.Contains(proxy.Layer()) && (triggers == Triggers::kHit || !proxy.collider.IsTrigger());
  }
};

/// The stretch that a cast covers.
struct Segment {
  Segment(const Ray& ray, float distance)
      : from(ToBullet(ray.origin)), length(std::min(distance, kLongestCast)), motion(ToBullet(ray.direction)) {
    // Written so that a length or direction that is not a number also makes it empty.
    empty = !(length > 0 && motion.length2() > 0);
    // The direction need not have unit length: direction (0, 0, 2) with distance 5 becomes a
    // motion of (0, 0, 5). The division is kept from an empty segment, whose direction may be
    // zero.
    if (!empty) motion *= length / motion.length();
  }

  // Turns the fraction back into metres: 0.4 of a segment 5 long is a distance of 2.
  RaycastHit ToHit(const ColliderProxy& proxy, const Impact& impact) const {
    return {.point = FromBullet(impact.surface.point),
            .normal = FromBullet(impact.surface.normal),
            .distance = static_cast<float>(impact.fraction * length),
            .collider = &proxy.collider,
            .object = proxy.collider.Owner(),
            .body = proxy.body,
            .triangle = impact.surface.triangle};
  }

  btVector3 from;
  btScalar length;
  btVector3 motion;
  bool empty;
};

/// The nearest of the impacts that `test` finds with the colliders within `radius` of the segment.
template <class Test>
std::optional<RaycastHit> FindNearest(const Segment& segment, float radius, Filter filter, Test test) {
  if (segment.empty) return std::nullopt;
  const ColliderProxy* struck = nullptr;
  // Starts at the end of the segment, and an impact must come strictly before the nearest so far,
  // so one at exactly fraction 1 is no hit.
  Impact nearest{1, {}};
  World::Synced().ForEachAlong(segment.from, segment.motion, radius, filter.mask, [&](ColliderProxy& proxy) {
    // Tests the box only against the stretch up to the nearest impact so far. After a hit at 0.4
    // of 5 m, boxes beyond the first 2 m are dropped before the dearer test of the shape.
    if (!proxy.Box().Grown(radius).IsCrossed(segment.from, segment.motion * nearest.fraction)) return;
    if (!filter.Accepts(proxy)) return;
    const std::optional<Impact> impact = test(proxy);
    if (!impact || impact->fraction >= nearest.fraction) return;
    struck = &proxy;
    nearest = *impact;
  });
  if (!struck) return std::nullopt;
  return segment.ToHit(*struck, nearest);
}

std::optional<Impact> CastRay(const ColliderProxy& proxy, const Segment& segment) {
  return proxy.solid->Raycast(proxy.Pose(), segment.from, segment.from + segment.motion);
}

// Keeps the order of CollidersIn, oldest first. Overlapping boxes are not enough, so the subject
// is also tested against each solid.
std::vector<Ref<Collider>> Overlap(const Convex& subject, Filter filter) {
  std::vector<Ref<Collider>> found;
  for (const ColliderProxy* proxy : World::Synced().CollidersIn(subject.Box(), filter.mask)) {
    if (filter.Accepts(*proxy) && proxy->solid->Overlaps(proxy->Pose(), subject)) found.emplace_back(&proxy->collider);
  }
  return found;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
  const Segment segment(ray, distance);
  return FindNearest(segment, 0, {mask, triggers}, [&](const ColliderProxy& proxy) { return CastRay(proxy, segment); });
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float distance, LayerMask mask, Triggers triggers) {
  const Segment segment(ray, distance);
  std::vector<RaycastHit> hits;
  if (segment.empty) return hits;
  World::Synced().ForEachAlong(segment.from, segment.motion, 0, mask, [&](ColliderProxy& proxy) {
    if (!Filter{mask, triggers}.Accepts(proxy)) return;
    if (const std::optional<Impact> impact = CastRay(proxy, segment)) hits.push_back(segment.ToHit(proxy, *impact));
  });
  // Colliders arrive in the order of the tree walk. Equal distances fall back on the serial, so
  // the result does not depend on that walk.
  std::ranges::sort(hits, {},
                    [](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->Proxy().serial); });
  return hits;
}

// The unnormalised difference is enough, as Segment rescales it to the distance. Equal ends make
// an empty segment and no hit.
std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
  return Raycast({from, to - from}, Distance(from, to), mask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float distance, LayerMask mask,
                                              Triggers triggers) {
  const Segment segment(ray, distance);
  const btSphereShape sphere(radius);
  // The radius goes in twice: as the margin for picking colliders by their boxes, and in the
  // sphere for the exact test. The segment is the path of the centre, so the distance of the hit
  // is the centre's too.
  return FindNearest(segment, radius, {mask, triggers}, [&](const ColliderProxy& proxy) {
    return proxy.solid->Cast(proxy.Pose(), {&sphere, Translation(segment.from)}, segment.motion);
  });
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
  const btSphereShape sphere(radius);
  return Overlap({&sphere, Translation(ToBullet(center))}, {mask, triggers});
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 half_size, LayerMask mask, Triggers triggers) {
  // Negative half sizes count as positive. The margin is set to zero so that Bullet tests the box
  // with sharp corners.
  btBoxShape box(ToBullet(half_size).absolute());
  box.setMargin(0);
  return Overlap({&box, Translation(ToBullet(center))}, {mask, triggers});
}

void Physics::IgnoreLayerCollision(int layer, int other_layer, bool ignore) {
  // Returns when the pair is already as asked: layers that collide and ignore false compare as
  // different. This spares the pass over all contacts.
  if (LayersCollide(layer, other_layer) != ignore) return;
  // The rule is set before the contacts are reconsidered, since they have to be judged by the new
  // matrix.
  World& world = World::Synced();
  world.layers.SetIgnored(layer, other_layer, ignore);
  world.ReconsiderAllContacts();
}

// The matrix does not depend on queued collider changes, so Get is enough here.
bool Physics::LayersCollide(int layer, int other_layer) { return World::Get().layers.Collide(layer, other_layer); }

// Both references must be non-empty. The pair is recorded on both proxies, so each side has to be
// given the same value, when ignoring and when undoing it.
void Physics::IgnoreCollision(Ref<Collider> collider, Ref<Collider> other, bool ignore) {
  collider->Proxy().SetIgnored(other->Proxy(), ignore);
  other->Proxy().SetIgnored(collider->Proxy(), ignore);
}

void Physics::BeginStep() { World::Get().BeginStep(); }

void Physics::Step(float seconds) { World::Get().Step(seconds); }

void Physics::Interpolate(float fraction) { World::Get().Interpolate(fraction); }

}  // namespace engine
