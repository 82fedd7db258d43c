#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/backend/solid.h"

struct btDbvtNode;

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace engine::physics {

class BodyProxy;

/// A collider's place in the world. Changes only mark it; the world brings it up to date before the next query or step.
///
/// Every enabled collider is in the broadphase, for queries and triggers. A solid one is besides either an obstacle for
/// the simulation, or a part of the simulated body that carries it.
class ColliderProxy : public btCollisionObject {
 public:
  explicit ColliderProxy(Collider& collider);

  /// The proxy that a collider's shape belongs to; null for a body's compound.
  static ColliderProxy* Of(const btCollisionShape& shape) {
    return static_cast<ColliderProxy*>(shape.getUserPointer());
  }

  void Join();
  void Leave();

  /// The pose, the scale or the trigger flag has changed.
  void Invalidate();
  void InvalidateShape();
  /// The body above the collider may be another, or has started or stopped being simulated.
  void InvalidateBody();

  /// Brings shape, pose and box up to date; also works outside the world.
  void Refresh();
  /// Refreshes, and takes the right place in the broadphase and in a body.
  void Sync();

  const btTransform& Pose() const { return getWorldTransform(); }
  const Aabb& Box() const { return box_; }
  void ForEachPiece(const Aabb& region, const Solid::PieceVisitor& visit) const {
    if (box_.Overlaps(region)) solid->ForEachPiece(Pose(), region, visit);
  }
  int Layer() const;
  bool IsInWorld() const { return getBroadphaseHandle() != nullptr; }
  bool IsObstacle() const { return obstacle_; }

  /// By the layer matrix and the ignored pairs.
  bool Interacts(const ColliderProxy& other) const;
  void SetIgnored(const ColliderProxy& other, bool ignore);
  /// Has contacts and overlaps found afresh.
  void ReconsiderContacts();

  Collider& collider;
  const int serial;              ///< Puts results in an order that does not depend on addresses.
  std::shared_ptr<Solid> solid;  ///< Never null in the world.
  Ref<RigidBody> body;
  BodyProxy* carrier = nullptr;
  std::vector<ColliderProxy*> overlaps;  ///< Kept by `TriggerTracker`.
  bool stirred = false;                  ///< Likewise.
  btDbvtNode* layer_leaf = nullptr;      ///< Its place among the colliders of its layer, kept by `World`.
  int leaf_layer = 0;                    ///< The layer of that tree.

 private:
  void RebuildShape(Vec3 new_scale);
  void SetCarrier(BodyProxy* new_carrier);
  void Withdraw();

  Aabb box_;
  Vec3 scale_ = kOne;
  Vec3 center_;
  std::vector<int> ignored_;  ///< Serials.
  bool enabled_ = false;
  bool obstacle_ = false;
  bool queued_ = false;
  bool shape_stale_ = true;
  bool body_stale_ = true;
};

}  // namespace engine::physics
