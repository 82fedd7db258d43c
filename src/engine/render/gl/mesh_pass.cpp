#include "engine/render/gl/mesh_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

GLenum ToGl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::kZero: return GL_ZERO;
    case BlendFactor::kSourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::kOneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    default: return GL_ONE;
  }
}

void SetBlending(const Blending& blending) {
  glDepthMask(blending.writes_depth);
  if (!blending.IsSeeThrough()) return glDisable(GL_BLEND);
  // Multiplying by alpha and then by one is the same as blending by alpha.
  const bool by_alpha = blending.premultiply && blending.source == BlendFactor::kOne;
  EnableBlending(by_alpha ? GL_SRC_ALPHA : ToGl(blending.source), ToGl(blending.destination));
}

void SetStencil(Coat coat) {
  const bool is_mask = coat == Coat::kOutlineMask;
  SetEnabled(GL_STENCIL_TEST, coat != Coat::kSurface);
  // A mask fails the test everywhere, so it draws nothing and only leaves its mark.
  glStencilFunc(is_mask ? GL_NEVER : GL_NOTEQUAL, 1, 1);
  glStencilOp(is_mask ? GL_REPLACE : GL_KEEP, GL_KEEP, GL_KEEP);
}

void SetLamps(Program& program, std::span<const Lamp> lamps, const LampSet& chosen) {
  std::array<Lamp, Lamp::kMaxInView> packed;  // Those left over are dark.
  int count = 0;
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    if (chosen[i]) packed[count++] = lamps[i];
  }
  glUniform4fv(program.Uniform("u_lamps"), std::max(count, kFewLamps) * sizeof(Lamp) / sizeof(Vec4),
               &packed[0].position.x);
  glUniform1i(program.Uniform("u_lamp_count"), count);
}

void SetBones(Program& program, std::span<const Mat4> pose) {
  std::array<glm::mat3x4, MeshData::kMaxBones> rows;
  std::ranges::transform(pose, rows.begin(), [](const Mat4& bone) { return glm::mat3x4(glm::transpose(bone)); });
  glUniformMatrix3x4fv(program.Uniform("u_bones"), pose.size(), GL_FALSE, &rows[0][0].x);
}

/// Back faces are culled, so those that face away from the sun go uncounted as well as unseen.
SubMesh PartFacing(const MeshDraw& draw, int instances, const MeshBuffers& buffers, const Vec3& to_sun) {
  const DrawState& state = draw.state;
  const MeshData& data = state.mesh->Data();
  if (state.pose || state.two_sided) return data.SubMeshAt(state.slot);
  if (instances == 1) {
    // Normals go to the world by the inverse transpose, so the sun goes to the mesh by the transpose's inverse.
    const Vec3 toward = glm::inverse(glm::transpose(glm::mat3(draw.instance.placement))) * to_sun;
    if (const float length = glm::length(toward); std::isfinite(length) && length > 0) {
      return buffers.FacingTowards(data, state.slot, toward);
    }
  }
  if (!state.upright) return data.SubMeshAt(state.slot);
  // Turned about the vertical alone, a face is turned from the sun on every side if it leans further down than the
  // sun stands up; a little more is kept for rounding.
  constexpr float kMargin = 0.01F;
  return buffers.FacingUpFrom(state.slot, -std::sqrt(std::max(1 - to_sun.y * to_sun.y, 0.0F)) - kMargin);
}

}  // namespace

void MeshPass::DrawDepth(std::span<const MeshDraw> draws, const Vec3& to_sun) {
  Prepare(draws);
  SetBlending({});
  for (const Run& run : runs_) Draw(run, device_.Use(Shader::kDepth, run.first->state.features), &to_sun);
}

void MeshPass::DrawSolids(std::span<const MeshDraw> draws, std::span<const Lamp> lamps) {
  Prepare(draws);
  std::ranges::stable_sort(runs_, {},
                           [](const Run& run) { return std::pair(run.first->state.coat, run.first->distance); });
  for (const Run& run : runs_) {
    SetStencil(run.first->state.coat);
    Shade(run, lamps);
  }
  SetStencil(Coat::kSurface);
}

void MeshPass::DrawInOrder(std::span<const MeshDraw> draws, std::span<const Lamp> lamps) {
  Prepare(draws);
  for (const Run& run : runs_) Shade(run, lamps);
}

void MeshPass::Prepare(std::span<const MeshDraw> draws) {
  instances_.clear();
  runs_.clear();
  for (const MeshDraw& draw : draws) {
    if (runs_.empty() || runs_.back().first->state != draw.state) runs_.push_back({&draw, instances_.size(), 0, {}});
    ++runs_.back().count;
    runs_.back().lamps |= draw.lamps;
    instances_.push_back(draw.instance);
  }
  if (!instances_.empty()) Stream(GL_ARRAY_BUFFER, instance_buffer_, std::as_bytes(std::span(instances_)));
}

void MeshPass::Shade(const Run& run, std::span<const Lamp> lamps) {
  const DrawState& state = run.first->state;
  Program& program =
      device_.Use(Shader::kMesh, run.lamps.count() > kFewLamps ? state.features | kManyLamps : state.features);
  if (state.texture) {
    state.texture->Bind();
    glUniform2f(program.Uniform("u_tiling"), state.tiling_x, state.tiling_y);
  }
  if (state.features & (kMottled | kWater)) {
    glUniform2f(program.Uniform("u_mottle"), state.mottle, 1 / state.pattern_size);
  }
  if (state.features & kLamps) SetLamps(program, lamps, run.lamps);
  SetBlending(state.blending);
  Draw(run, program);
}

void MeshPass::Draw(const Run& run, Program& program, const Vec3* to_sun) {
  const DrawState& state = run.first->state;
  const MeshData& data = state.mesh->Data();
  if (state.pose) SetBones(program, {state.pose, data.bones.size()});
  SetEnabled(GL_CULL_FACE, !state.two_sided);
  glFrontFace(state.mirrored ? GL_CCW : GL_CW);
  const MeshBuffers& buffers = state.mesh->Buffers();
  buffers.Bind(instance_buffer_, run.first_instance);
  const SubMesh sub_mesh = to_sun ? PartFacing(*run.first, run.count, buffers, *to_sun) : data.SubMeshAt(state.slot);
  device_.DrawIndexed(sub_mesh.first_index, sub_mesh.index_count, run.count);
}

}  // namespace engine::gl
