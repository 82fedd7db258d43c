/*
 * Corrects contact normals where bodies glide over joins between triangles or shapes.
 * `FlattenTriangleContact` acts as a point is added and snaps a nearly matching normal to its
 * triangle's. `SmoothSeams` then works on the finished manifolds: it gathers the touches, compares
 * each with the nearer ones of the same body, and rewrites seam contacts in place.
 */
#include "engine/physics/backend/seams.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <vector>

namespace engine::physics {
namespace {

constexpr btScalar kSeamHeight = 0.002;  ///< Metres that an edge may stand out and still count as part of the surface.
// A contact may slant up to 60 degrees from its support and still be a seam.
constexpr btScalar kMaxSlantCosine = 0.5;
constexpr btScalar kNearlyFlatCosine = 0.985;  ///< Ten degrees.

/// A contact as the body sees it, whichever side of the manifold that is on.
struct Touch {
  int body;  ///< Its index in the world.
  btManifoldPoint* point;
  bool body_is_first;

  // Bullet's normal points from the second object to the first, so it is flipped when the body is
  // second. The result always points towards the body.
  btVector3 Normal() const { return body_is_first ? point->m_normalWorldOnB : -point->m_normalWorldOnB; }
  const btVector3& OnBody() const { return body_is_first ? point->m_positionWorldOnA : point->m_positionWorldOnB; }
  const btVector3& OnSurface() const { return body_is_first ? point->m_positionWorldOnB : point->m_positionWorldOnA; }

  // An edge 1 mm above the support with a normal slanted by 45 degrees (cosine 0.71) is a seam. A
  // wall at a right angle (cosine 0) is not, nor is a step 5 mm high.
  bool IsSeamOf(const Touch& support) const {
    return Normal().dot(support.Normal()) > kMaxSlantCosine &&
           (OnSurface() - support.OnSurface()).dot(support.Normal()) < kSeamHeight;
  }

  void Align(const btVector3& normal) const {
    point->m_normalWorldOnB = body_is_first ? normal : -normal;
    // The distance is measured along the normal, so it has to change with it.
    point->m_distance1 = (OnBody() - OnSurface()).dot(normal);
  }
};

/// The contacts of bodies with obstacles: body by body, nearest first.
std::vector<Touch> GatherTouches(btDispatcher& dispatcher) {
  std::vector<Touch> touches;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const bool body_is_first = manifold.getBody1()->isStaticObject();
    // A pair without a static side has no surface to smooth and is left alone.
    if (!body_is_first && !manifold.getBody0()->isStaticObject()) continue;
    const int body = (body_is_first ? manifold.getBody0() : manifold.getBody1())->getWorldArrayIndex();
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      touches.push_back({body, &manifold.getContactPoint(j), body_is_first});
    }
  }
  // Sorting by body first makes each body's touches one unbroken run, which `SmoothSeams` relies
  // on. Overlaps have negative distances, so the deepest come first.
  std::ranges::sort(touches, {}, [](const Touch& touch) { return std::pair(touch.body, touch.point->getDistance()); });
  return touches;
}

}  // namespace

bool FlattenTriangleContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                            const btCollisionObjectWrapper* second, int, int) {
  for (const btCollisionObjectWrapper* side : {first, second}) {
    if (side->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) continue;
    btVector3 normal;
    static_cast<const btTriangleShape*>(side->getCollisionShape())->calcNormal(normal);
    // The triangle's normal is in the shape's own space, the contact's in the world's.
    normal = side->getWorldTransform().getBasis() * normal;
    const btScalar cosine = normal.dot(point.m_normalWorldOnB);
    // Takes the triangle's normal with the sign that keeps the contact on its present side.
    if (btFabs(cosine) > kNearlyFlatCosine) point.m_normalWorldOnB = cosine > 0 ? normal : -normal;
  }
  return true;
}

void SmoothSeams(btDispatcher& dispatcher) {
  const std::vector<Touch> touches = GatherTouches(dispatcher);
  // Marks the start of the current body's run. With no touches the loop never reads it.
  auto nearest = touches.begin();
  for (auto touch = touches.begin(); touch != touches.end(); ++touch) {
    if (touch->body != nearest->body) nearest = touch;
    // The true support is always nearer than the edges beside it.
    const auto support = std::find_if(nearest, touch, [&](const Touch& nearer) { return touch->IsSeamOf(nearer); });
    if (support != touch) touch->Align(support->Normal());
  }
}

}  // namespace engine::physics
