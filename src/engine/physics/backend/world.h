#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/backend/collision_tracker.h"
#include "engine/physics/backend/layer_matrix.h"
#include "engine/physics/backend/trigger_tracker.h"

namespace engine::physics {

/// Bullet's world, and the order of work in a physics step.
///
/// Only bodies are in Bullet's list of objects, which it walks several times a step. Colliders are only in the
/// broadphase, so one that stands still costs nothing.
class World {
 public:
  World();

  static World& Get();
  /// The world with every change to colliders taken in.
  static World& Synced();

  void Queue(Collider& collider) { queue_.emplace_back(&collider); }
  /// Enters the collider in the broadphase, or moves it there.
  void Place(ColliderProxy& collider);
  void Remove(ColliderProxy& collider);

  void Add(BodyProxy& body) { bodies_.push_back(&body); }
  void Remove(BodyProxy& body);
  void StartSimulating(BodyProxy& body);
  void StopSimulating(BodyProxy& body);

  /// After a change of the layer matrix.
  void ReconsiderAllContacts();

  /// Visits the colliders whose boxes overlap `region`, in no particular order; with a mask, at least those of its
  /// layers.
  template <class Visitor>
  void ForEachIn(const Aabb& region, Visitor visit);
  template <class Visitor>
  void ForEachIn(const Aabb& region, LayerMask mask, Visitor visit);
  /// The same colliders, oldest first.
  std::vector<ColliderProxy*> CollidersIn(const Aabb& region, LayerMask mask = LayerMask(~0U));
  /// Visits the colliders that may lie within `radius` of a segment, which must have a length.
  template <class Visitor>
  void ForEachAlong(const btVector3& from, const btVector3& motion, btScalar radius, Visitor visit);
  template <class Visitor>
  void ForEachAlong(const btVector3& from, const btVector3& motion, btScalar radius, LayerMask mask, Visitor visit);

  void BeginStep();
  void Step(btScalar seconds);
  void Interpolate(float fraction);

  LayerMatrix layers;
  TriggerTracker triggers;

 private:
  /// Broadphase groups. Bodies pair with bodies and obstacles; nothing else pairs.
  enum Group { kBody = 1, kObstacle = 2, kQueryOnly = 4 };

  /// Smooths the contacts between finding and solving them.
  struct Dynamics : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void performDiscreteCollisionDetection() override;
  };

  /// Passes the broadphase's finds that are colliders to a visitor.
  template <class Base, class Visitor>
  struct Callback : Base {
    explicit Callback(Visitor visit) : visit(visit) {}

    bool process(const btBroadphaseProxy* entry) override {
      if (entry->m_collisionFilterGroup != kBody) {
        visit(static_cast<ColliderProxy&>(*static_cast<btCollisionObject*>(entry->m_clientObject)));
      }
      return true;
    }

    Visitor visit;
  };

  /// The same for the leaves of a layer's tree.
  template <class Visitor>
  struct LeafCallback : btDbvt::ICollide {
    explicit LeafCallback(Visitor visit) : visit(visit) {}
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderProxy*>(leaf->data)); }
    Visitor visit;
  };

  /// A query for a few layers looks only at their trees, rather than at everything in the broadphase.
  static bool AsksForSomeLayers(LayerMask mask) { return mask != LayerMask(~0U); }

  /// Bullet keeps pools of contacts and of pair tests, and takes from the heap once they are used up.
  static btDefaultCollisionConstructionInfo PoolSizes();
  static void Aim(btBroadphaseRayCallback& ray, const btVector3& motion);
  void Sync();
  void Rebalance();
  void PlaceInLayer(ColliderProxy& collider);
  static void Balance(btDbvt& tree, int& balanced_leaves);
  void WakeBodiesAround(const btBroadphaseProxy& entry);

  btDefaultCollisionConfiguration configuration_{PoolSizes()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  Dynamics dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  std::vector<Ref<Collider>> queue_;
  std::vector<BodyProxy*> bodies_;
  CollisionTracker collisions_;
  std::array<int, 2> balanced_leaves_{};  ///< For each tree of the broadphase, its least size since it was balanced.
  /// Every collider of the broadphase again, by layer.
  std::array<btDbvt, kLayerCount> layer_trees_;
  std::array<int, kLayerCount> layer_balanced_leaves_{};
};

template <class Visitor>
void World::ForEachIn(const Aabb& region, Visitor visit) {
  const auto visit_overlapping = [&](ColliderProxy& collider) {
    if (collider.Box().Overlaps(region)) visit(collider);
  };
  Callback<btBroadphaseAabbCallback, decltype(visit_overlapping)> callback(visit_overlapping);
  broadphase_.aabbTest(region.min, region.max, callback);
}

template <class Visitor>
void World::ForEachIn(const Aabb& region, LayerMask mask, Visitor visit) {
  if (!AsksForSomeLayers(mask)) return ForEachIn(region, visit);
  const auto visit_overlapping = [&](ColliderProxy& collider) {
    if (collider.Box().Overlaps(region)) visit(collider);
  };
  LeafCallback<decltype(visit_overlapping)> callback(visit_overlapping);
  const btDbvtVolume volume = btDbvtVolume::FromMM(region.min, region.max);
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (mask.Contains(layer) && layer_trees_[layer].m_root)
      layer_trees_[layer].collideTV(layer_trees_[layer].m_root, volume, callback);
  }
}

template <class Visitor>
void World::ForEachAlong(const btVector3& from, const btVector3& motion, btScalar radius, Visitor visit) {
  Callback<btBroadphaseRayCallback, Visitor> callback(visit);
  Aim(callback, motion);
  broadphase_.rayTest(from, from + motion, callback, Uniform(-radius), Uniform(radius));
}

template <class Visitor>
void World::ForEachAlong(const btVector3& from, const btVector3& motion, btScalar radius, LayerMask mask,
                         Visitor visit) {
  if (!AsksForSomeLayers(mask)) return ForEachAlong(from, motion, radius, visit);
  Callback<btBroadphaseRayCallback, Visitor> aim(visit);
  Aim(aim, motion);
  LeafCallback<Visitor> callback(visit);
  thread_local btAlignedObjectArray<const btDbvtNode*> stack;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    const btDbvt& tree = layer_trees_[layer];
    if (!mask.Contains(layer) || !tree.m_root) continue;
    tree.rayTestInternal(tree.m_root, from, from + motion, aim.m_rayDirectionInverse, aim.m_signs, aim.m_lambda_max,
                         Uniform(-radius), Uniform(radius), stack, callback);
  }
}

}  // namespace engine::physics
