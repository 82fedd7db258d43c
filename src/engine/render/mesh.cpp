/*
 * Keeps a mesh's data together with what is derived from it: bounds, bounds per bone and GPU
 * buffers. The geometry comes from SetData or, failing that, from Build at the first access, and
 * passes through the same checks either way. Buffers are uploaded separately when a renderer asks.
 * New data replaces the whole set, so nothing derived can go stale.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/render/gl/mesh_buffers.h"

namespace engine {
namespace {

void Validate(const MeshData& data) {
  const auto is_vertex = [&](std::uint32_t index) { return index < data.vertices.size(); };
  const auto is_within = [&](SubMesh part) { return part.first_index + part.index_count <= data.indices.size(); };
  // Without bones, the vertices' bone numbers are ignored.
  const auto has_bone = [&](const Vertex& vertex) { return data.bones.empty() || vertex.bone < data.bones.size(); };
  if (data.indices.size() % 3 != 0) throw Error("a mesh needs three indices for each triangle");
  if (!std::ranges::all_of(data.indices, is_vertex)) throw Error("a triangle names a vertex that its mesh lacks");
  if (!std::ranges::all_of(data.sub_meshes, is_within)) throw Error("a sub-mesh runs past its mesh's indices");
  if (!std::ranges::all_of(data.vertices, has_bone)) throw Error("a vertex names a bone that its mesh lacks");
  if (data.bones.size() > MeshData::kMaxBones) {
    throw Error(fmt::format("a mesh may have at most {} bones", MeshData::kMaxBones));
  }
}

// Each face has four vertices of its own, 24 in all, because neighbouring faces need different
// normals at a shared corner.
MeshData CubeData() {
  MeshData cube;
  for (const Vec3& normal : {kRight, kLeft, kUp, kDown, kForward, kBack}) {
    // The top and bottom need another up direction, as the cross product of parallel vectors is
    // zero.
    const Vec3 up = normal.y == 0 ? kUp : kForward;
    const Vec3 right = Cross(normal, up);
    const std::uint32_t first = cube.vertices.size();
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      cube.AddVertex(0.5F * normal + (uv.x - 0.5F) * right + (uv.y - 0.5F) * up, normal, uv);
    }
    // The corners run round the face, so these two triangles share the diagonal from the first to
    // the third.
    cube.AddTriangle(first, first + 1, first + 2);
    cube.AddTriangle(first, first + 2, first + 3);
  }
  return cube;
}

}  // namespace

Mesh::Geometry::Geometry(MeshData source)
    : data(std::move(source)), bounds(data.ComputeBounds()), bone_bounds(data.bones.size(), Bounds::Empty()) {
  // Has to precede the loop below, which uses each vertex's bone as an index.
  Validate(data);
  if (data.bones.empty()) return;
  for (const Vertex& vertex : data.vertices) bone_bounds[vertex.bone].Add(vertex.position);
}

void Mesh::Describe(Type<Mesh>& type) { type.Folder("models"); }

Ref<Mesh> Mesh::Create(MeshData data) {
  const Ref<Mesh> mesh = Content::Create<Mesh>();
  mesh->SetData(std::move(data));
  return mesh;
}

// Made with the process's lifetime, unlike meshes from Create, since the static reference outlives
// scenes.
Ref<Mesh> Mesh::Cube() {
  static Ref<Mesh> cube;
  if (!cube) {
    cube = Content::Own(std::make_unique<Mesh>(), Lifetime::kProcess).As<Mesh>();
    cube->SetData(CubeData());
  }
  return cube;
}

const MeshData& Mesh::Data() const { return Built().data; }

void Mesh::SetData(MeshData data) {
  // Meshes are built a corner at a time, which leaves room for up to as many again; they keep their data for the
  // scene's life.
  data.vertices.shrink_to_fit();
  data.indices.shrink_to_fit();
  // The new geometry is checked before it is assigned, so an error leaves the old one in place.
  // Spans from an earlier BoneBounds call do not survive the change.
  geometry_ = Geometry(std::move(data));
}

const Bounds& Mesh::LocalBounds() const { return Built().bounds; }

std::span<const Bounds> Mesh::BoneBounds() const { return Built().bone_bounds; }

const gl::MeshBuffers& Mesh::Buffers() const {
  Geometry& built = Built();
  // Buffers that are no longer valid are made anew from the data, which is why it stays in memory
  // after the upload.
  if (!built.buffers || !built.buffers->IsValid()) built.buffers = std::make_shared<gl::MeshBuffers>(built.data);
  return *built.buffers;
}

// Fills the mutable geometry even for const callers.
Mesh::Geometry& Mesh::Built() const {
  if (!geometry_) geometry_.emplace(Build());
  return *geometry_;
}

}  // namespace engine
