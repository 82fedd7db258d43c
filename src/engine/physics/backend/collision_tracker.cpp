/*
 * Turns Bullet's contact manifolds into one event for each touch that begins. FindNewTouches takes
 * the pairs that touch now and drops those already in the sorted list from its last call, which it
 * then replaces; Report tells both colliders of the rest. Touches are gathered into a list first,
 * so no listener runs while the manifolds are being read.
 */
#include "engine/physics/backend/collision_tracker.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

#include "engine/physics/backend/body_proxy.h"
#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/backend/notify.h"

namespace engine::physics {
namespace {

constexpr btScalar kTouchDistance = 0.005;  ///< Metres. Bullet keeps contact points that are farther apart.

/// `part` is the index that a contact point holds for this side.
const ColliderProxy* ColliderAt(const btCollisionObject& side, int part) {
  // A static side is itself a ColliderProxy, which sets that flag when built; other sides are
  // bodies with a compound of parts.
  if (side.isStaticObject()) return &static_cast<const ColliderProxy&>(side);
  const auto& compound = static_cast<const btCompoundShape&>(*side.getCollisionShape());
  // For a concave part Bullet gives the triangle instead; the first part then stands for the body.
  return ColliderProxy::Of(*compound.getChildShape(part >= 0 && part < compound.getNumChildShapes() ? part : 0));
}

btVector3 VelocityBeforeStep(const btCollisionObject& side) {
  return side.isStaticObject() ? btVector3(0, 0, 0) : static_cast<const BodyProxy&>(side).VelocityBeforeStep();
}

const btManifoldPoint* FindTouchingPoint(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    // The impulse counts a bounce that has already parted: 0.02 away with an impulse is a touch,
    // without one it is not.
    if (point.getDistance() <= kTouchDistance || point.getAppliedImpulse() > 0) return &point;
  }
  return nullptr;
}

void Tell(Ref<Collider> own, const Contact& contact) {
  Notify<CollisionListener>(own, contact.other, [&](CollisionListener& listener) { listener.OnCollision(contact); });
}

}  // namespace

std::vector<CollisionTracker::Touch> CollisionTracker::FindNewTouches(btDispatcher& dispatcher) {
  std::vector<Touch> touches;
  std::vector<std::pair<int, int>> now;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* point = FindTouchingPoint(manifold);
    if (!point) continue;

    const ColliderProxy* own = ColliderAt(*manifold.getBody0(), point->m_index0);
    const ColliderProxy* other = ColliderAt(*manifold.getBody1(), point->m_index1);
    // Ordered by serial, so 7 with 3 and 3 with 7 both give (3, 7). Known pairs are pushed too, or
    // a lasting touch would look new again on the next call.
    now.push_back(std::minmax(own->serial, other->serial));
    if (std::ranges::binary_search(touching_, now.back())) continue;

    // Motion of the other side as seen from the first. If the first falls at (0, -5, 0) onto a
    // static floor, this is (0, 5, 0); Report negates it and the normal for the floor.
    const btVector3 velocity = VelocityBeforeStep(*manifold.getBody1()) - VelocityBeforeStep(*manifold.getBody0());
    touches.push_back({&own->collider,
                       {&other->collider, FromBullet(point->getPositionWorldOnB()), FromBullet(point->m_normalWorldOnB),
                        FromBullet(velocity)}});
  }
  std::ranges::sort(now);
  touching_ = std::move(now);
  return touches;
}

void CollisionTracker::Report(const std::vector<Touch>& touches) {
  for (const auto& [own, contact] : touches) {
    if (!AreEnabled(own, contact.other)) continue;
    Tell(own, contact);
    Tell(contact.other, {own, contact.point, -contact.normal, -contact.relative_velocity});
  }
}

}  // namespace engine::physics
