#include "engine/render/gl/mesh_buffers.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_draw.h"

namespace engine::gl {
namespace {

// The locations are those of shaders/mesh.vert.
constexpr unsigned kFirstInstanceLocation = 5;
constexpr unsigned kVectorsPerInstance = sizeof(Instance) / sizeof(Vec4);

float NormalY(const MeshData& data, const std::uint32_t* corners) {
  const Vec3& a = data.vertices[corners[0]].position;
  // The corners of a front face run clockwise.
  const Vec3 normal = glm::cross(data.vertices[corners[1]].position - a, data.vertices[corners[2]].position - a);
  const float length = glm::length(normal);
  return length > 0 ? normal.y / length : 0;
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
    const SubMesh part = data.SubMeshAt(slot);
    std::vector<std::pair<float, const std::uint32_t*>> triangles;
    for (std::uint32_t first = part.first_index; first + 3 <= part.first_index + part.index_count; first += 3) {
      triangles.emplace_back(NormalY(data, &data.indices[first]), &data.indices[first]);
    }
    std::ranges::stable_sort(triangles, std::greater(), &std::pair<float, const std::uint32_t*>::first);
    UpwardFirst& upward = upward_first_.emplace_back(UpwardFirst{static_cast<std::uint32_t>(indices.size()), {}});
    for (const auto& [normal_y, corners] : triangles) {
      indices.insert(indices.end(), corners, corners + 3);
      upward.normal_ys.push_back(normal_y);
    }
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

void MeshBuffers::Bind(const Resource& instances, std::size_t first_instance) const {
  glBindVertexArray(vertex_array_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
  for (unsigned i = 0; i < kVectorsPerInstance; ++i) {
    PointAttribute(kFirstInstanceLocation + i, 4, GL_FLOAT, false, sizeof(Instance),
                   first_instance * sizeof(Instance) + i * sizeof(Vec4));
  }
}

}  // namespace engine::gl
