#include "engine/render/gl/sky_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/gl/mesh_buffers.h"

namespace engine::gl {
namespace {

/// The upper half of a box about the eye: four sides that stand on the horizon, and a lid.
constexpr std::array<Vec3, 8> kCorners = {
    {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}};
constexpr std::array<std::uint8_t, 30> kTriangles = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7,
                                                     2, 7, 6, 3, 0, 4, 3, 4, 7, 4, 5, 6, 4, 6, 7};

/// Where the sun's disc begins, as the cosine of the angle from its middle.
constexpr float kSunDiscEdge = 0.999F;

}  // namespace

SkyPass::SkyPass(Device& device) : device_(device) {
  glBindVertexArray(vertex_array_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, corners_.Id());
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
  PointAttribute(0, 3, GL_FLOAT, false, sizeof(Vec3), 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kTriangles), kTriangles.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

bool SkyPass::MaySeeSun(const View& view, const Vec3& to_sun) {
  // As the sine of the disc's angular radius, how far the sun's middle may lie outside each side of what shows.
  const float reach = std::sqrt(1 - kSunDiscEdge * kSunDiscEdge);
  if (to_sun.y < -reach) return false;
  const Vec3 seen(glm::dot(to_sun, view.right), glm::dot(to_sun, view.up), glm::dot(to_sun, view.forward));
  const auto within = [&](float across, float half_size) {
    return half_size * seen.z - std::abs(across) >= -reach * std::sqrt(1 + half_size * half_size);
  };
  return within(seen.x, view.half_size.x) && within(seen.y, view.half_size.y);
}

void SkyPass::Draw(const View& view, const ViewUniforms& uniforms) {
  // Large enough that what shows of the box is beyond the near plane, and small enough that its corners are short of
  // the far plane. Its pixels are then given the greatest depth.
  const float size =
      std::min(1.2F * view.near_clip * std::sqrt(1 + glm::dot(view.half_size, view.half_size)), 0.5F * view.far_clip);
  Mat4 turn = view.WorldToView();
  turn[3] = Vec4(0, 0, 0, 1);
  const Mat4 box_to_clip = view.Projection() * turn * glm::scale(Mat4(1), Vec3(size));
  // Stars come out as the daylight fades below half.
  unsigned features = uniforms.daylight < 0.5F ? unsigned{kStars} : 0;
  if (uniforms.has_sun > 0 && MaySeeSun(view, uniforms.to_sun)) features |= kSunDisc;
  Program& program = device_.Use(Shader::kSky, features);
  glUniformMatrix4fv(program.Uniform("u_box_to_clip"), 1, GL_FALSE, &box_to_clip[0].x);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glDepthRangef(1, 1);
  glBindVertexArray(vertex_array_.Id());
  glDrawElements(GL_TRIANGLES, kTriangles.size(), GL_UNSIGNED_BYTE, nullptr);
  // Counted as one triangle, as a pass over the whole picture is.
  ++device_.statistics.draw_calls;
  ++device_.statistics.triangles;
}

}  // namespace engine::gl
