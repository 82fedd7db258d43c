/*
 * Cooks a mesh into points and triangles for collision, and shares the result among those who ask
 * for the same mesh and convexity. A convex mesh or a point cloud is reduced to its hull; other
 * meshes keep their triangles and get a Bullet tree. The cache holds weak pointers, so a cooked
 * mesh lives only as long as its users hold it.
 */
#include "engine/physics/backend/cooked_mesh.h"

#include <LinearMath/btConvexHullComputer.h>

#include <map>
#include <utility>

#include "engine/physics/backend/convert.h"
#include "engine/render/mesh.h"

namespace engine::physics {
namespace {

/// By mesh and convexity.
std::map<std::pair<Handle, bool>, std::weak_ptr<CookedMesh>> cache;

}  // namespace

std::shared_ptr<CookedMesh> CookedMesh::Get(Ref<Mesh> mesh, bool convex) {
  if (!mesh || mesh->Data().indices.empty()) return nullptr;
  // The lookup adds an empty entry for an unknown key; the sweep below removes it along with the
  // expired ones.
  if (std::shared_ptr<CookedMesh> known = cache[{mesh, convex}].lock()) return known;

  std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
  auto cooked = std::make_shared<CookedMesh>(mesh->Data(), convex);
  cache[{mesh, convex}] = cooked;
  return cooked;
}

// Present holders keep their cooked mesh; the next Get cooks afresh.
void CookedMesh::Forget(Ref<Mesh> mesh) {
  for (const bool convex : {false, true}) cache.erase({mesh, convex});
}

CookedMesh::CookedMesh(const MeshData& data, bool convex) : indices(data.indices.begin(), data.indices.end()) {
  points.reserve(data.vertices.size());
  for (const auto& vertex : data.vertices) points.push_back(ToBullet(vertex.position));
  if (convex) {
    ReduceToHull();
  } else {
    BuildTree();
  }
}

CookedMesh::CookedMesh(std::vector<btVector3> cloud) : points(std::move(cloud)) { ReduceToHull(); }

// Needs at least one point, as the address of the first is taken.
void CookedMesh::ReduceToHull() {
  btConvexHullComputer hull;
  hull.compute(&points.front().x(), sizeof(btVector3), static_cast<int>(points.size()), 0, 0);

  // The hull's own vertices are rounded to a grid, by centimetres on a large floor.
  std::vector<btVector3> corners;
  corners.reserve(hull.vertices.size());
  for (int i = 0; i < hull.vertices.size(); ++i) corners.push_back(points[hull.original_vertex_index[i]]);
  points = std::move(corners);

  indices.clear();
  for (int face = 0; face < hull.faces.size(); ++face) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
    const int apex = first->getSourceVertex();
    // Cuts the face into a fan around its first corner: A, B, C, D gives A B C and A C D, and the
    // edge back to A ends the loop.
    for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace()) {
      indices.insert(indices.end(), {apex, edge->getSourceVertex(), edge->getTargetVertex()});
    }
  }
}

void CookedMesh::BuildTree() {
  // Bullet keeps these pointers and copies nothing, so indices and points must not change or
  // reallocate while the tree exists.
  triangles_ = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices.size() / 3), indices.data(),
                                                            3 * sizeof(int), static_cast<int>(points.size()),
                                                            points.front().m_floats, sizeof(btVector3));
  tree_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), /*useQuantizedAabbCompression=*/true);
}

}  // namespace engine::physics
