#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/backend/convex.h"

namespace engine {
struct ColliderShape;
}

namespace engine::physics {

class CookedMesh;

/// A collider's shape as Bullet has it, and the geometric questions that can be asked of it at a given pose.
class Solid {
 public:
  /// Gets a convex piece, which lasts only for the call, and its triangle's number or -1.
  using PieceVisitor = std::function<void(const Convex& piece, int triangle)>;

  /// Null when there is nothing to collide with.
  static std::shared_ptr<Solid> Build(const ColliderShape& description);

  btCollisionShape* Shape() const { return shape_.get(); }
  bool IsConvex() const { return shape_->isConvex(); }
  Convex AsConvex(const btTransform& pose) const { return {static_cast<const btConvexShape*>(shape_.get()), pose}; }
  Aabb Box(const btTransform& pose) const;

  /// Visits the shape itself when it is convex, else its triangles in `region`.
  void ForEachPiece(const btTransform& pose, const Aabb& region, const PieceVisitor& visit) const;

  /// Misses from inside a convex shape and from behind a triangle.
  std::optional<Impact> Raycast(const btTransform& pose, const btVector3& from, const btVector3& to) const;

  /// Ignores the pieces that `subject` overlaps at the start.
  std::optional<Impact> Cast(const btTransform& pose, const Convex& subject, const btVector3& motion) const;

  bool Overlaps(const btTransform& pose, const Convex& subject) const;

  /// Empty for a point inside.
  std::optional<btVector3> ClosestSurfacePoint(const btTransform& pose, const btVector3& point) const;

  /// Three world-space corners a triangle, facing outwards. Round shapes are approximated.
  std::vector<Vec3> Triangles(const btTransform& pose) const;

 private:
  std::shared_ptr<CookedMesh> mesh_;
  std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace engine::physics
