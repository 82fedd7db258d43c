#include "engine/render/gl/mesh_buffers.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <functional>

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

/// Of the side where the corners run clockwise; zero for a triangle without area.
Vec3 FrontNormal(const MeshData& data, const std::uint32_t* corners) {
  const Vec3& a = data.vertices[corners[0]].position;
  const Vec3 normal = glm::cross(data.vertices[corners[1]].position - a, data.vertices[corners[2]].position - a);
  const float length = glm::length(normal);
  return length > 0 ? normal / length : Vec3(0);
}

/// Puts a sub-mesh's triangles in order of `alignment`, greatest first; gives how they came out.
std::vector<float> Order(const MeshData& data, SubMesh part, const std::function<float(const Vec3&)>& alignment,
                         std::vector<std::uint32_t>& indices) {
  std::vector<std::pair<float, const std::uint32_t*>> triangles;
  for (std::uint32_t first = part.first_index; first + 3 <= part.first_index + part.index_count; first += 3) {
    triangles.emplace_back(alignment(FrontNormal(data, &data.indices[first])), &data.indices[first]);
  }
  std::ranges::stable_sort(triangles, std::greater(), &std::pair<float, const std::uint32_t*>::first);
  std::vector<float> alignments;
  for (const auto& [aligned, corners] : triangles) {
    indices.insert(indices.end(), corners, corners + 3);
    alignments.push_back(aligned);
  }
  return alignments;
}

}  // namespace

void PointAttribute(unsigned location, int components, unsigned type, bool normalized, std::size_t stride,
                    std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

MeshBuffers::MeshBuffers(const MeshData& data) {
  std::vector<std::uint32_t> indices = data.indices;
  for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
    const auto first_index = static_cast<std::uint32_t>(indices.size());
    upward_first_.push_back(
        {first_index, Order(
                          data, data.SubMeshAt(slot), [](const Vec3& normal) { return normal.y; }, indices)});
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

SubMesh MeshBuffers::FacingTowards(const MeshData& data, int slot, const Vec3& direction) const {
  const Vec3 toward = glm::normalize(direction);
  const SubMesh part = data.SubMeshAt(slot);
  if (facing_.empty()) {
    facing_.resize(data.SubMeshCount());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, facing_indices_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), nullptr, GL_DYNAMIC_DRAW);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, facing_indices_.Id());
  Facing& facing = facing_.at(slot);
  if (glm::dot(facing.direction, toward) < std::cos(kFacingTurn)) {
    facing.direction = toward;
    std::vector<std::uint32_t> indices;
    facing.alignments = Order(
        data, part, [&](const Vec3& normal) { return glm::dot(normal, toward); }, indices);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, part.first_index * sizeof(std::uint32_t), std::span(indices).size_bytes(),
                    indices.data());
  }
  const float least = -std::sin(kFacingTurn) - kFacingMargin;
  const auto end = std::ranges::partition_point(facing.alignments, [&](float aligned) { return aligned > least; });
  return {part.first_index, static_cast<std::uint32_t>(3 * (end - facing.alignments.begin()))};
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
