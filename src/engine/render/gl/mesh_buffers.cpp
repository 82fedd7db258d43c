#include "engine/render/gl/mesh_buffers.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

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

/// Faces whose planes lie closer than this, in the mesh's units and in each part of their normals, may be too close for
/// the depth test to tell apart, and then the one drawn last shows.
constexpr float kSamePlaneOffset = 0.01F;
constexpr float kSamePlaneNormal = 1.0F / 64;

const std::uint32_t* CornersOf(const MeshData& data, SubMesh part, std::uint32_t triangle) {
  return &data.indices[part.first_index + 3 * triangle];
}

Vec3 CentreOf(const MeshData& data, const std::uint32_t* corners) {
  return (data.vertices[corners[0]].position + data.vertices[corners[1]].position +
          data.vertices[corners[2]].position) /
         3.0F;
}

/// For each triangle of a sub-mesh, a number that it shares with those that lie in the same plane, or nearly.
std::vector<std::uint32_t> PlanesOf(const MeshData& data, SubMesh part) {
  std::vector<std::uint32_t> planes(part.index_count / 3);
  std::iota(planes.begin(), planes.end(), 0);
  const auto root = [&](std::uint32_t triangle) {
    while (planes[triangle] != triangle) triangle = planes[triangle] = planes[planes[triangle]];
    return triangle;
  };
  // A plane's cell: its normal and its offset from the mesh's origin, in steps of twice the tolerance. Two planes
  // closer than the tolerance lie in one cell or in neighbours, each in the half of its cell nearer the other.
  const Vec4 cell_size(Vec3(2 * kSamePlaneNormal), 2 * kSamePlaneOffset);
  const auto key = [](const glm::ivec4& cell) {
    constexpr int kNormalBias = 128;
    return std::uint64_t{static_cast<std::uint8_t>(cell.x + kNormalBias)} << 56 |
           std::uint64_t{static_cast<std::uint8_t>(cell.y + kNormalBias)} << 48 |
           std::uint64_t{static_cast<std::uint8_t>(cell.z + kNormalBias)} << 40 | static_cast<std::uint32_t>(cell.w);
  };
  std::unordered_map<std::uint64_t, std::uint32_t> first_in_cell;
  for (std::uint32_t triangle = 0; triangle < planes.size(); ++triangle) {
    const std::uint32_t* corners = CornersOf(data, part, triangle);
    const Vec3 normal = FrontNormal(data, corners);
    const Vec4 steps = Vec4(normal, glm::dot(normal, data.vertices[corners[0]].position)) / cell_size;
    const glm::ivec4 cell(glm::floor(steps));
    const glm::ivec4 towards_nearer(glm::mix(Vec4(1), Vec4(-1), glm::lessThan(steps - glm::floor(steps), Vec4(0.5F))));
    for (int side = 0; side < 16; ++side) {
      const glm::ivec4 neighbour =
          cell + towards_nearer * glm::ivec4(side & 1, side >> 1 & 1, side >> 2 & 1, side >> 3);
      if (const auto found = first_in_cell.find(key(neighbour)); found != first_in_cell.end()) {
        planes[root(found->second)] = root(triangle);
      }
    }
    first_in_cell.try_emplace(key(cell), triangle);
  }
  for (std::uint32_t triangle = 0; triangle < planes.size(); ++triangle) planes[triangle] = root(triangle);
  return planes;
}

/// Orders triangles of a sub-mesh, given by their numbers in it, from the greatest `rank` down. Of those in one
/// plane, each keeps its place among the others, and so the same one shows where they lie on each other.
template <typename Rank>
void PutFirst(std::span<const std::uint32_t> planes, std::vector<std::uint32_t>& triangles, Rank rank) {
  std::vector<std::pair<float, std::uint32_t>> ranked;
  for (const std::uint32_t triangle : triangles) ranked.emplace_back(rank(triangle), triangle);
  std::ranges::stable_sort(ranked, std::greater(), &std::pair<float, std::uint32_t>::first);
  // The triangles of each plane in their first order, one plane after another, and where each plane begins.
  std::vector<std::uint32_t> begins(planes.size() + 1, 0);
  for (const std::uint32_t triangle : triangles) ++begins[planes[triangle] + 1];
  std::partial_sum(begins.begin(), begins.end(), begins.begin());
  std::vector<std::uint32_t> next = begins;
  std::vector<std::uint32_t> in_planes(triangles.size());
  for (const std::uint32_t triangle : triangles) in_planes[next[planes[triangle]]++] = triangle;
  next = std::move(begins);
  triangles.clear();
  for (const auto& [rank_of, triangle] : ranked) triangles.push_back(in_planes[next[planes[triangle]]++]);
}

/// Appends a sub-mesh's triangles in `order` to `indices`.
void Append(const MeshData& data, SubMesh part, std::span<const std::uint32_t> order,
            std::vector<std::uint32_t>& indices) {
  for (const std::uint32_t triangle : order) {
    const std::uint32_t* corners = CornersOf(data, part, triangle);
    indices.insert(indices.end(), corners, corners + 3);
  }
}

/// Appends a sub-mesh's triangles, in `order`, to `indices` from the most upward-facing to the most downward-facing;
/// gives how far up each faces.
std::vector<float> PutUpwardFirst(const MeshData& data, SubMesh part, std::span<const std::uint32_t> order,
                                  std::vector<std::uint32_t>& indices) {
  std::vector<std::pair<float, std::uint32_t>> triangles;
  for (const std::uint32_t triangle : order) {
    triangles.emplace_back(FrontNormal(data, CornersOf(data, part, triangle)).y, triangle);
  }
  std::ranges::stable_sort(triangles, std::greater(), &std::pair<float, std::uint32_t>::first);
  std::vector<float> normal_ys;
  for (const auto& [normal_y, triangle] : triangles) {
    const std::uint32_t* corners = CornersOf(data, part, triangle);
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
  const Vec3 middle = data.ComputeBounds().Center();
  std::vector<std::uint32_t> indices = data.indices;
  std::vector<std::uint32_t> order;
  for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
    const SubMesh part = data.SubMeshAt(slot);
    planes_.push_back(PlanesOf(data, part));
    nearest_first_.emplace_back();
    order.resize(part.index_count / 3);
    std::iota(order.begin(), order.end(), 0);
    if (!data.two_sided) {
      PutFirst(planes_.back(), order, [&](std::uint32_t triangle) {
        const std::uint32_t* corners = CornersOf(data, part, triangle);
        return glm::dot(FrontNormal(data, corners), CentreOf(data, corners) - middle);
      });
    }
    outward_first_.push_back({static_cast<std::uint32_t>(indices.size()), part.index_count});
    Append(data, part, order, indices);
    const auto first_index = static_cast<std::uint32_t>(indices.size());
    upward_first_.push_back({first_index, PutUpwardFirst(data, part, order, indices)});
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

SubMesh MeshBuffers::OutwardFirst(int slot) const { return outward_first_.at(slot); }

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
    facing.direction = toward;
    facing.spread = std::min(kSpreadSlack * spread, kPi / 2);
    const float least = -std::sin(std::min(facing.spread + kFacingTurn, kPi / 2)) - kFacingMargin;
    std::vector<std::uint32_t> kept;
    const auto keep = [&](std::uint32_t triangle) {
      const std::uint32_t* corners = CornersOf(data, part, triangle);
      if (glm::dot(FrontNormal(data, corners), toward) > least) kept.insert(kept.end(), corners, corners + 3);
    };
    if (onlooker == Onlooker::kEye) {
      for (const std::uint32_t triangle : NearestFirst(data, slot, toward)) keep(triangle);
    } else {
      for (std::uint32_t triangle = 0; triangle < part.index_count / 3; ++triangle) keep(triangle);
    }
    facing.index_count = static_cast<std::uint32_t>(kept.size());
    // New storage each time, so that pictures still being drawn from the old need not be waited for.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(kept).size_bytes(), kept.data(), GL_DYNAMIC_DRAW);
  }
  return {0, facing.index_count};
}

const std::vector<std::uint32_t>& MeshBuffers::NearestFirst(const MeshData& data, int slot, const Vec3& toward) const {
  const Vec3 size = glm::abs(toward);
  const Vec3 step = glm::round(toward / std::max({size.x, size.y, size.z}));
  const glm::ivec3 cell = glm::ivec3(step) + 1;
  std::vector<std::uint32_t>& order = nearest_first_.at(slot).at(cell.x * 9 + cell.y * 3 + cell.z);
  const SubMesh part = data.SubMeshAt(slot);
  if (order.size() != part.index_count / 3) {
    order.resize(part.index_count / 3);
    std::iota(order.begin(), order.end(), 0);
    PutFirst(planes_.at(slot), order,
             [&](std::uint32_t triangle) { return glm::dot(CentreOf(data, CornersOf(data, part, triangle)), step); });
  }
  return order;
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
