#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Mesh;
struct MeshData;
}  // namespace engine

namespace engine::physics {

/// A mesh prepared for collision, unscaled, and shared by all colliders that use it.
class CookedMesh {
 public:
  /// Null for a mesh without triangles.
  static std::shared_ptr<CookedMesh> Get(Ref<Mesh> mesh, bool convex);
  /// Has the next `Get` read the mesh's data afresh.
  static void Forget(Ref<Mesh> mesh);

  CookedMesh(const MeshData& data, bool convex);
  /// The hull of a cloud of points.
  explicit CookedMesh(std::vector<btVector3> cloud);

  std::vector<btVector3> points;
  std::vector<int> indices;  ///< Three a triangle; of the hull's faces when convex.

  /// Null when convex.
  btBvhTriangleMeshShape* Tree() const { return tree_.get(); }

 private:
  void ReduceToHull();
  void BuildTree();

  std::unique_ptr<btTriangleIndexVertexArray> triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace engine::physics
