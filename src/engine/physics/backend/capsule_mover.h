#pragma once

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <optional>
#include <vector>

#include "engine/physics/backend/convex.h"
#include "engine/physics/capsule_controller.h"
#include "engine/physics/contact_listeners.h"

namespace engine::physics {

class ColliderProxy;

/// Works out one move of a capsule controller: out of any overlap, then up, sideways and down. When a wall stops a
/// walking capsule, the same move is tried from a step higher.
class CapsuleMover {
 public:
  /// The outcome of a move.
  struct Result {
    btVector3 recovery;  ///< Out of overlaps; no part of the velocity.
    btVector3 travel;
    TouchedSides touched;
    std::vector<Contact> contacts;
  };

  explicit CapsuleMover(CapsuleController& controller);

  Result Move(const btVector3& displacement);

 private:
  /// What ended a sweep.
  struct Block {
    const ColliderProxy* collider;
    Impact impact;
  };

  /// One attempt at the move, so far.
  struct Path {
    btVector3 position;  ///< Of the capsule's centre.
    TouchedSides touched;
    std::vector<Contact> contacts;

    void Note(const Block& block, const btVector3& normal);
  };

  void GatherObstacles(const btVector3& displacement);
  btVector3 Recover(btVector3 position) const;
  Path Walk(const btVector3& across, btScalar rise) const;
  Path StepUp(const btVector3& across, btScalar drop) const;

  void MoveUp(Path& path, btScalar distance) const;
  void MoveAcross(Path& path, const btVector3& wish) const;
  void MoveDown(Path& path, btScalar distance) const;
  /// Moves `position` along `motion` until something is a skin away.
  std::optional<Block> Advance(btVector3& position, const btVector3& motion) const;

  /// The normal of the ground, if what the capsule has come down on can be stood on.
  std::optional<btVector3> Footing(const Block& block, const btVector3& position) const;
  bool IsWalkable(const btVector3& normal) const { return normal.y() >= least_ground_normal_; }
  /// The distance kept from an obstacle.
  btScalar Clearance(const ColliderProxy& obstacle) const;
  Convex At(const btVector3& position) const { return {&capsule_, Translation(position)}; }

  const CapsuleController& controller_;
  const ColliderProxy& self_;
  const btCapsuleShape capsule_;
  const btScalar skin_;
  const btScalar reach_;                ///< The largest clearance.
  const btScalar least_ground_normal_;  ///< The upward part of the steepest walkable normal.
  btVector3 start_;
  std::vector<const ColliderProxy*> obstacles_;
};

}  // namespace engine::physics
