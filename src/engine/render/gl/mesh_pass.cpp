#include "engine/render/gl/mesh_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

#include "engine/render/draw_queue.h"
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

void SetLamps(Program& program, std::span<const Lamp> lamps, const LampSet& chosen, int shaded) {
  std::array<Lamp, Lamp::kMaxInView> packed;  // Those left over are dark.
  int count = 0;
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    if (chosen[i]) packed[count++] = lamps[i];
  }
  glUniform4fv(program.Uniform("u_lamps"), shaded * sizeof(Lamp) / sizeof(Vec4), &packed[0].position.x);
}

/// Those of `lamps` that have a cone.
LampSet Spots(std::span<const Lamp> lamps) {
  LampSet spots;
  for (std::size_t i = 0; i < lamps.size(); ++i) spots[i] = lamps[i].IsSpot();
  return spots;
}

void SetBones(Program& program, std::span<const Mat4> pose) {
  std::array<glm::mat3x4, MeshData::kMaxBones> rows;
  std::ranges::transform(pose, rows.begin(), [](const Mat4& bone) { return glm::mat3x4(glm::transpose(bone)); });
  glUniformMatrix3x4fv(program.Uniform("u_bones"), pose.size(), GL_FALSE, &rows[0][0].x);
}

/// A lone mesh seen from the eye, which must lie outside its bounds, keeping its angles: in the mesh's space, the
/// direction to the eye and how far, in radians, the directions from its other points may stray from that.
std::optional<std::pair<Vec3, float>> EyeAsSeenBy(const MeshDraw& draw, const glm::mat3& turn, const Vec3& eye) {
  if (!KeepsAngles(turn)) return std::nullopt;
  const Vec3 position(draw.instance.placement[0][3], draw.instance.placement[1][3], draw.instance.placement[2][3]);
  const Bounds& bounds = draw.state.mesh->LocalBounds();
  const float scale = glm::length(turn[0]);
  const Vec3 to_eye = eye - (turn * bounds.Center() + position);
  const float distance = glm::length(to_eye);
  const float radius = scale * glm::length(bounds.Extents());
  if (!(distance > radius)) return std::nullopt;
  return std::pair(glm::transpose(turn) * to_eye, std::asin(radius / distance));
}

/// Of the faces of a copy that stands upright, those that lean further down than a direction to it stands up are
/// turned from it whichever way the copy is turned; a little more is kept for rounding. `rise` is the sine of the
/// direction's elevation, at least 0.
float LowestNormalFacing(float rise) {
  constexpr float kMargin = 0.01F;
  return -std::sqrt(std::max(1 - rise * rise, 0.0F)) - kMargin;
}

/// The sine of the least elevation at which copies of a mesh, all upright, see the eye from any of their points; 0
/// unless every one is upright and wholly below it.
float LeastRiseToEye(std::span<const Instance> copies, const Bounds& bounds, const Vec3& eye) {
  float least = 1;
  for (const Instance& copy : copies) {
    const glm::mat3 turn = glm::transpose(glm::mat3(copy.placement));
    if (!IsUpright(turn)) return 0;
    const Vec3 center = turn * bounds.Center() + Vec3(copy.placement[0][3], copy.placement[1][3], copy.placement[2][3]);
    // Upright, the copy's top is as high above its centre as in the mesh.
    const float scale = glm::length(turn[0]);
    const float rise = eye.y - center.y - scale * bounds.Extents().y;
    if (!(rise > 0)) return 0;
    least = std::min(least, rise / (glm::distance(eye, center) + scale * glm::length(bounds.Extents())));
  }
  return least;
}

/// Back faces are culled, so those that are turned away go uncounted as well as unseen.
SubMesh PartFacing(const MeshDraw& draw, std::span<const Instance> copies, const MeshBuffers& buffers,
                   const MeshPass::Sight& sight) {
  using Onlooker = MeshBuffers::Onlooker;
  const DrawState& state = draw.state;
  const MeshData& data = state.mesh->Data();
  if (state.two_sided) return data.SubMeshAt(state.slot);
  if (state.pose) return sight.from_the_sun ? data.SubMeshAt(state.slot) : buffers.OutwardFirst(state.slot);
  const glm::mat3 turn = glm::transpose(glm::mat3(draw.instance.placement));
  if (copies.size() == 1 && sight.from_the_sun) {
    // Normals go to the world by the inverse transpose, so a normal faces the sun as much as it does the sun taken
    // back to the mesh by the inverse.
    const Vec3 toward = glm::inverse(turn) * sight.place;
    if (const float length = glm::length(toward); std::isfinite(length) && length > 0) {
      return buffers.FacingTowards(data, state.slot, Onlooker::kSun, toward, 0);
    }
  } else if (copies.size() == 1) {
    if (const auto eye = EyeAsSeenBy(draw, turn, sight.place)) {
      return buffers.FacingTowards(data, state.slot, Onlooker::kEye, eye->first, eye->second);
    }
  }
  if (sight.from_the_sun) {
    if (!state.upright) return data.SubMeshAt(state.slot);
    return buffers.FacingUpFrom(state.slot, LowestNormalFacing(sight.place.y));
  }
  const float rise = LeastRiseToEye(copies, state.mesh->LocalBounds(), sight.place);
  return rise > 0 ? buffers.FacingUpFrom(state.slot, LowestNormalFacing(rise)) : buffers.OutwardFirst(state.slot);
}

}  // namespace

void MeshPass::DrawDepth(std::span<const MeshDraw> draws, const Vec3& to_sun) {
  Prepare(draws);
  SetBlending({});
  const Sight sun{to_sun, true};
  for (const Run& run : runs_) Draw(run, device_.Use(Shader::kDepth, run.first->state.features), &sun);
}

void MeshPass::DrawSolids(std::span<const MeshDraw> draws, std::span<const Lamp> lamps, const Vec3& eye) {
  Prepare(draws);
  // Nearest first, so that what hides others spares their shading; the ground last, for most of what stands on it
  // hides some of it and it hides little.
  std::ranges::stable_sort(runs_, {}, [](const Run& run) {
    return std::tuple(run.first->state.coat, run.first->lies_under, run.first->distance);
  });
  const Sight seen{eye};
  for (const Run& run : runs_) {
    SetStencil(run.first->state.coat);
    Shade(run, lamps, &seen);
  }
  SetStencil(Coat::kSurface);
}

void MeshPass::DrawInOrder(std::span<const MeshDraw> draws, std::span<const Lamp> lamps) {
  Prepare(draws);
  // Their triangles keep their order, for blending.
  for (const Run& run : runs_) Shade(run, lamps, nullptr);
}

void MeshPass::Prepare(std::span<const MeshDraw> draws) {
  instances_.clear();
  runs_.clear();
  for (const MeshDraw& draw : draws) {
    if (runs_.empty() || runs_.back().first->state != draw.state || runs_.back().first->lamps != draw.lamps) {
      runs_.push_back({&draw, instances_.size(), 0});
    }
    ++runs_.back().count;
    instances_.push_back(draw.instance);
  }
  if (!instances_.empty()) Stream(GL_ARRAY_BUFFER, instance_buffer_, std::as_bytes(std::span(instances_)));
}

void MeshPass::Shade(const Run& run, std::span<const Lamp> lamps, const Sight* sight) {
  const DrawState& state = run.first->state;
  const LampSet& chosen = run.first->lamps;
  const unsigned features = state.features & kLamps ? WithLamps(state.features, static_cast<int>(chosen.count()),
                                                                static_cast<int>((chosen & Spots(lamps)).count()))
                                                    : state.features;
  Program& program = device_.Use(Shader::kMesh, features);
  if (state.texture) {
    state.texture->Bind();
    glUniform2f(program.Uniform("u_tiling"), state.tiling_x, state.tiling_y);
  }
  if (state.features & (kMottled | kWater)) {
    glUniform2f(program.Uniform("u_mottle"), state.mottle, 1 / state.pattern_size);
  }
  if (features & kLamps) SetLamps(program, lamps, run.first->lamps, LampsShadedBy(features));
  SetBlending(state.blending);
  Draw(run, program, sight);
}

void MeshPass::Draw(const Run& run, Program& program, const Sight* sight) {
  const DrawState& state = run.first->state;
  const MeshData& data = state.mesh->Data();
  if (state.pose) SetBones(program, {state.pose, data.bones.size()});
  SetEnabled(GL_CULL_FACE, !state.two_sided);
  glFrontFace(state.mirrored ? GL_CCW : GL_CW);
  const MeshBuffers& buffers = state.mesh->Buffers();
  buffers.Bind(instance_buffer_, run.first_instance);
  const SubMesh sub_mesh =
      sight ? PartFacing(*run.first, std::span(instances_).subspan(run.first_instance, run.count), buffers, *sight)
            : data.SubMeshAt(state.slot);
  device_.DrawIndexed(sub_mesh.first_index, sub_mesh.index_count, run.count);
}

}  // namespace engine::gl
