#include "engine/physics/backend/world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/physics/backend/body_proxy.h"
#include "engine/physics/backend/seams.h"
#include "engine/physics/collider.h"

namespace engine::physics {
namespace {

constexpr btScalar kOverlapRecovery = 0.6;  ///< Share of an overlap undone in one step.
constexpr btScalar kContactReach = 0.01;    ///< Metres. Contact points closer together than this also merge.
constexpr int kLeavesWorthBalancing = 64;
constexpr int kBottomUpLeaves = 4;  ///< Bullet's default of 128 takes cubic time for little gain.

/// Bullet asks this for each part of a body. The other side may still be a whole body, whose parts are asked next.
bool PartsInteract(const btCollisionShape* first, const btCollisionShape* second) {
  const ColliderProxy* a = ColliderProxy::Of(*first);
  const ColliderProxy* b = ColliderProxy::Of(*second);
  return !a || !b || a->Interacts(*b);
}

/// Bullet's default of 4096 of each, filled in from the start, takes 7 MiB; beyond the pool a pair's contacts come from
/// the heap, which costs little more.
constexpr int kPooledPairs = 512;

}  // namespace

btDefaultCollisionConstructionInfo World::PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return sizes;
}

World::World() {
  gCompoundChildShapePairCallback = PartsInteract;
  gContactAddedCallback = FlattenTriangleContact;
  // By default the reach of contacts shrinks with the body, until small things rattle through the floor.
  gContactBreakingThreshold = kContactReach;
  dispatcher_.setDispatcherFlags(0);
  dynamics_.setForceUpdateAllAabbs(false);
  // `Rebalance` keeps the tree of colliders that stand still in order. Bullet would also rework a share of it in every
  // step after anything came to rest, which in a scene of many colliders took longer than the rest of the step.
  broadphase_.m_fupdates = 0;

  // Overlaps are undone by moving, never by speeding up: a body without gravity would keep that speed and float off.
  btContactSolverInfo& solving = dynamics_.getSolverInfo();
  solving.m_splitImpulsePenetrationThreshold = 0;
  solving.m_erp2 = kOverlapRecovery;
}

World& World::Get() {
  static Immortal<World> world;
  return *world;
}

World& World::Synced() {
  World& world = Get();
  if (!world.queue_.empty()) world.Sync();
  return world;
}

void World::Place(ColliderProxy& collider) {
  const Aabb& box = collider.Box();
  if (collider.IsInWorld()) {
    if (collider.IsObstacle()) WakeBodiesAround(*collider.getBroadphaseHandle());
    broadphase_.setAabb(collider.getBroadphaseHandle(), box.min, box.max, &dispatcher_);
  } else {
    const Group group = collider.IsObstacle() ? kObstacle : kQueryOnly;
    collider.setBroadphaseHandle(broadphase_.createProxy(box.min, box.max, collider.getCollisionShape()->getShapeType(),
                                                         static_cast<btCollisionObject*>(&collider), group,
                                                         collider.IsObstacle() ? kBody : 0, &dispatcher_));
  }
  if (collider.IsObstacle()) WakeBodiesAround(*collider.getBroadphaseHandle());
  PlaceInLayer(collider);
}

void World::PlaceInLayer(ColliderProxy& collider) {
  const Aabb& box = collider.Box();
  btDbvtVolume volume = btDbvtVolume::FromMM(box.min, box.max);
  const int layer = collider.Layer();
  if (collider.layer_leaf && collider.leaf_layer == layer) {
    layer_trees_[layer].update(collider.layer_leaf, volume);
    return;
  }
  if (collider.layer_leaf) layer_trees_[collider.leaf_layer].remove(collider.layer_leaf);
  collider.layer_leaf = layer_trees_[layer].insert(volume, &collider);
  collider.leaf_layer = layer;
}

void World::Remove(ColliderProxy& collider) {
  if (collider.layer_leaf) layer_trees_[collider.leaf_layer].remove(std::exchange(collider.layer_leaf, nullptr));
  if (!collider.IsInWorld()) return;
  WakeBodiesAround(*collider.getBroadphaseHandle());
  broadphase_.destroyProxy(collider.getBroadphaseHandle(), &dispatcher_);
  collider.setBroadphaseHandle(nullptr);
}

void World::Remove(BodyProxy& body) {
  StopSimulating(body);
  std::erase(bodies_, &body);
}

void World::StartSimulating(BodyProxy& body) { dynamics_.addRigidBody(&body, kBody, kBody | kObstacle); }

void World::StopSimulating(BodyProxy& body) {
  if (body.isInWorld()) dynamics_.removeRigidBody(&body);
}

void World::ReconsiderAllContacts() {
  for (ColliderProxy* collider : CollidersIn(Aabb::Everywhere())) {
    if (!collider->IsObstacle()) collider->ReconsiderContacts();
  }
}

std::vector<ColliderProxy*> World::CollidersIn(const Aabb& region, LayerMask mask) {
  std::vector<ColliderProxy*> found;
  ForEachIn(region, mask, [&](ColliderProxy& collider) { found.push_back(&collider); });
  std::ranges::sort(found, {}, &ColliderProxy::serial);
  return found;
}

void World::BeginStep() {
  for (BodyProxy* body : bodies_) body->BeginStep();
}

void World::Step(btScalar seconds) {
  Sync();
  for (BodyProxy* body : bodies_) body->BeforeSimulation(seconds);
  dynamics_.stepSimulation(seconds, /*maxSubSteps=*/0);
  const std::vector<CollisionTracker::Touch> touches = collisions_.FindNewTouches(dispatcher_);
  for (BodyProxy* body : bodies_) body->AfterSimulation();
  Sync();

  // Listeners may change anything, so all is found before anyone is told.
  const std::vector<TriggerTracker::Crossing> crossings = triggers.FindCrossings(*this);
  TriggerTracker::Report(crossings);
  CollisionTracker::Report(touches);
}

void World::Interpolate(float fraction) {
  for (BodyProxy* body : bodies_) body->Interpolate(fraction);
}

void World::Dynamics::performDiscreteCollisionDetection() {
  btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
  SmoothSeams(*getDispatcher());
}

void World::Aim(btBroadphaseRayCallback& ray, const btVector3& motion) {
  ray.m_lambda_max = motion.length();
  for (int axis = 0; axis < 3; ++axis) {
    ray.m_rayDirectionInverse[axis] = motion[axis] == 0 ? BT_LARGE_FLOAT : ray.m_lambda_max / motion[axis];
    ray.m_signs[axis] = ray.m_rayDirectionInverse[axis] < 0;
  }
}

void World::Sync() {
  for (const Ref<Collider>& collider : queue_) {
    if (collider) collider->Proxy().Sync();
    Rebalance();
  }
  queue_.clear();
  Rebalance();
}

// Scenes add their colliders row by row, which makes Bullet's trees deep and every query slow.
void World::Rebalance() {
  for (size_t i = 0; i < balanced_leaves_.size(); ++i) Balance(broadphase_.m_sets[i], balanced_leaves_[i]);
  for (size_t i = 0; i < layer_trees_.size(); ++i) Balance(layer_trees_[i], layer_balanced_leaves_[i]);
}

void World::Balance(btDbvt& tree, int& balanced_leaves) {
  balanced_leaves = std::min(balanced_leaves, tree.m_leaves);
  if (tree.m_leaves < balanced_leaves * 3 / 2 + kLeavesWorthBalancing) return;
  tree.optimizeTopDown(kBottomUpLeaves);
  balanced_leaves = tree.m_leaves;
}

void World::WakeBodiesAround(const btBroadphaseProxy& entry) {
  /// Wakes the bodies among the broadphase's finds.
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* found) override {
      if (found->m_collisionFilterGroup == kBody) static_cast<btCollisionObject*>(found->m_clientObject)->activate();
      return true;
    }
  } waker;
  if (!bodies_.empty()) broadphase_.aabbTest(entry.m_aabbMin, entry.m_aabbMax, waker);
}

}  // namespace engine::physics
