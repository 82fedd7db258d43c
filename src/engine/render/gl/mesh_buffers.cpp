#include "engine/render/gl/mesh_buffers.h"

#include <GLES3/gl3.h>

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_draw.h"

namespace engine::gl {
namespace {

// The locations are those of shaders/mesh.vert.
constexpr unsigned kFirstInstanceLocation = 5;
constexpr unsigned kVectorsPerInstance = sizeof(Instance) / sizeof(Vec4);

}  // namespace

void PointAttribute(unsigned location, int components, unsigned type, bool normalized, std::size_t stride,
                    std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

MeshBuffers::MeshBuffers(const MeshData& data) {
  glBindVertexArray(vertex_array_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  glBufferData(GL_ARRAY_BUFFER, std::span(data.vertices).size_bytes(), data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(), GL_STATIC_DRAW);
  PointAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
  PointAttribute(1, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, normal));
  PointAttribute(2, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
  PointAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
  PointAttribute(4, 2, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, glow));
  for (unsigned i = 0; i < kVectorsPerInstance; ++i) glVertexAttribDivisor(kFirstInstanceLocation + i, 1);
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
