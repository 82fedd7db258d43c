#include "engine/render/gl/mesh_buffers.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_draw.h"

namespace engine::gl {
namespace {

// The locations are those of shaders/mesh.vert.
constexpr unsigned kFirstInstanceLocation = 5;
constexpr unsigned kVectorsPerInstance = sizeof(Instance) / sizeof(Vec4);

/// A direction may turn this far, in radians, before a sub-mesh's triangles are ordered afresh.
constexpr float kFacingTurn = 0.05F;
/// Keeps triangles that are edge-on to the light, whatever rounding says.
constexpr float kFacingMargin = 0.01F;
/// The triangles kept for one spread also do for a somewhat wider one, so that they are not picked afresh for every
/// step that the eye comes nearer.
constexpr float kSpreadSlack = 1.25F;

/// Of the side where the corners run clockwise; zero for a triangle without area.
Vec3 FrontNormal(const MeshData& data, const std::uint32_t* corners) {
  const Vec3& a = data.vertices[corners[0]].position;
  const Vec3 normal = glm::cross(data.vertices[corners[1]].position - a, data.vertices[corners[2]].position - a);
  const float length = glm::length(normal);
  return length > 0 ? normal / length : Vec3(0);
}

/// Appends a sub-mesh's triangles to `indices` from the most upward-facing to the most downward-facing; gives how far
/// up each faces.
std::vector<float> PutUpwardFirst(const MeshData& data, SubMesh part, std::vector<std::uint32_t>& indices) {
  std::vector<std::pair<float, const std::uint32_t*>> triangles;
  for (std::uint32_t first = part.first_index; first + 3 <= part.first_index + part.index_count; first += 3) {
    triangles.emplace_back(FrontNormal(data, &data.indices[first]).y, &data.indices[first]);
  }
  std::ranges::stable_sort(triangles, std::greater(), &std::pair<float, const std::uint32_t*>::first);
  std::vector<float> normal_ys;
  for (const auto& [normal_y, corners] : triangles) {
    indices.insert(indices.end(), corners, corners + 3);
    normal_ys.push_back(normal_y);
  }
  return normal_ys;
}

}  // namespace

void PointAttribute(unsigned location, int components, unsigned type, bool normalized, std::size_t stride,
                    std::size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound vertex buffer as a pointer.
  glVertexAttribPointer(location, components, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

MeshBuffers::MeshBuffers(const MeshData& data) {
  std::vector<std::uint32_t> indices = data.indices;
  for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
    const auto first_index = static_cast<std::uint32_t>(indices.size());
    upward_first_.push_back({first_index, PutUpwardFirst(data, data.SubMeshAt(slot), indices)});
  }

  glBindVertexArray(vertex_array_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  glBufferData(GL_ARRAY_BUFFER, std::span(data.vertices).size_bytes(), data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  PointAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
  PointAttribute(1, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, normal));
  PointAttribute(2, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
  PointAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
  PointAttribute(4, 2, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, glow));
  for (unsigned i = 0; i < kVectorsPerInstance; ++i) glVertexAttribDivisor(kFirstInstanceLocation + i, 1);
}

SubMesh MeshBuffers::FacingUpFrom(int slot, float lowest_normal_y) const {
  const UpwardFirst& part = upward_first_.at(slot);
  const auto end = std::ranges::partition_point(part.normal_ys, [&](float y) { return y > lowest_normal_y; });
  return {part.first_index, static_cast<std::uint32_t>(3 * (end - part.normal_ys.begin()))};
}

SubMesh MeshBuffers::FacingTowards(const MeshData& data, int slot, Onlooker onlooker, const Vec3& direction,
                                   float spread) const {
  const Vec3 toward = glm::normalize(direction);
  const SubMesh part = data.SubMeshAt(slot);
  std::vector<Facing>& sub_meshes = facing_[static_cast<int>(onlooker)];
  if (sub_meshes.empty()) sub_meshes.resize(data.SubMeshCount());
  Facing& facing = sub_meshes.at(slot);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, facing.indices.Id());
  if (glm::dot(facing.direction, toward) < std::cos(kFacingTurn) || spread > facing.spread) {
    // Those kept stay in the order that they were made in, which decides which of two faces that lie on each other
    // shows, and how edges are smoothed.
    facing.direction = toward;
    facing.spread = std::min(kSpreadSlack * spread, kPi / 2);
    const float least = -std::sin(std::min(facing.spread + kFacingTurn, kPi / 2)) - kFacingMargin;
    std::vector<std::uint32_t> kept;
    for (std::uint32_t first = part.first_index; first + 3 <= part.first_index + part.index_count; first += 3) {
      if (glm::dot(FrontNormal(data, &data.indices[first]), toward) > least) {
        kept.insert(kept.end(), &data.indices[first], &data.indices[first] + 3);
      }
    }
    facing.index_count = static_cast<std::uint32_t>(kept.size());
    // New storage each time, so that pictures still being drawn from the old need not be waited for.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(kept).size_bytes(), kept.data(), GL_DYNAMIC_DRAW);
  }
  return {0, facing.index_count};
}

void MeshBuffers::Bind(const Resource& instances, std::size_t first_instance) const {
  glBindVertexArray(vertex_array_.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());  // In place of the facing triangles' buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
  for (unsigned i = 0; i < kVectorsPerInstance; ++i) {
    PointAttribute(kFirstInstanceLocation + i, 4, GL_FLOAT, false, sizeof(Instance),
                   first_instance * sizeof(Instance) + i * sizeof(Vec4));
  }
}

}  // namespace engine::gl
