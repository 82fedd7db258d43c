#include "engine/render/draw_queue.h"

#include <algorithm>
#include <compare>

#include "engine/render/effects/effect.h"
#include "engine/render/gl/device.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/sun_shadow.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kSmallestVisibleAngle = 0.004F;  // Radians of radius: under three pixels at 720 rows.
constexpr float kSmallestCasterHeight = 0.04F;   // Metres; flatter things lie on the ground.
constexpr float kLowestSunHeight = 0.2F;
constexpr int kOutlineCopies = 6;
constexpr float kDefaultOutlineWidth = 0.008F;
constexpr Color kRimColor = {1, 0.85F, 0.4F};

float DistanceTo(const Bounds& box, const Vec3& point) { return Distance(box.ClosestPoint(point), point); }

const Material& MaterialOf(const PlacedMesh& placed, std::size_t slot) {
  if (placed.materials.empty()) return *Material::Default();
  const Ref<Material>& material = placed.materials[std::min(slot, placed.materials.size() - 1)];
  return material ? *material : *Material::Default();
}

MeshDraw BareDraw(const PlacedMesh& placed, int slot) {
  MeshDraw draw;
  draw.state.mesh = placed.mesh;
  draw.state.slot = slot;
  draw.state.pose = placed.pose;
  draw.state.features = placed.pose ? unsigned{gl::kSkinned} : 0;
  if (placed.mesh->Data().two_sided) {
    draw.state.two_sided = true;
    draw.state.features |= gl::kTwoSided;
  }
  draw.state.mirrored = glm::determinant(glm::mat3(placed.pose ? *placed.pose : placed.local_to_world)) < 0;
  draw.instance.placement = glm::mat3x4(glm::transpose(placed.local_to_world));
  return draw;
}

void Dress(MeshDraw& draw, const Material& material) {
  DrawState& state = draw.state;
  state.blending = material.CurrentBlending();
  state.two_sided = state.two_sided || material.two_sided;
  state.texture = material.texture.Get();
  state.tiling_x = material.tiling.x;
  state.tiling_y = material.tiling.y;
  state.mottle = material.mottle;
  state.pattern_size = material.pattern_size;
  if (state.texture) state.features |= gl::kTextured;
  if (state.mottle > 0) state.features |= gl::kMottled;
  if (state.blending.alpha_test) state.features |= gl::kCutout;
  if (state.blending.destination == BlendFactor::kOne) state.features |= gl::kAdditive;
  if (material.shading == Shading::kWater) state.features |= gl::kWater;
  draw.instance.color = material.color.Rgba();
  draw.instance.glow = material.glow;
  draw.instance.highlight = material.highlight;
  draw.queue = material.DrawingQueue();
}

bool CastsShadows(const Material& material) {
  const Blending blending = material.CurrentBlending();
  return material.shading == Shading::kLit && !blending.alpha_test && blending.destination != BlendFactor::kOne;
}

constexpr float kShapeTolerance = 1e-4F;

void GroupByState(std::vector<MeshDraw>& draws) {
  std::ranges::sort(draws, [](const MeshDraw& a, const MeshDraw& b) {
    const auto order = a.state <=> b.state;
    return std::is_neq(order) ? std::is_lt(order) : a.distance < b.distance;
  });
}

}  // namespace

bool IsUpright(const glm::mat3& turn) {
  return KeepsAngles(turn) && turn[1].y > 0 &&
         std::abs(turn[1].y - glm::length(turn[1])) <= kShapeTolerance * turn[1].y;
}

bool KeepsAngles(const glm::mat3& matrix) {
  const float scale = glm::length(matrix[0]);
  const float tolerance = kShapeTolerance * scale * scale;
  return scale > 0 && std::abs(glm::dot(matrix[1], matrix[1]) - scale * scale) <= tolerance &&
         std::abs(glm::dot(matrix[2], matrix[2]) - scale * scale) <= tolerance &&
         std::abs(glm::dot(matrix[0], matrix[1])) <= tolerance &&
         std::abs(glm::dot(matrix[0], matrix[2])) <= tolerance && std::abs(glm::dot(matrix[1], matrix[2])) <= tolerance;
}

void DrawQueue::Begin(const View& camera_view, const Lighting& scene_lighting, const SunShadow* shadow) {
  view_ = camera_view;
  lighting_ = &scene_lighting;
  frustum_ = Frustum(view_.ViewProjection());
  shadow_box_.reset();
  if (shadow) shadow_box_.emplace(shadow->ViewProjection());
  possible_casters_.clear();
  lowest_receiver_ = kInfinity;
  casters_.clear();
  solids_.clear();
  see_through_.clear();
  effects_.clear();
}

void DrawQueue::Add(const PlacedMesh& placed) {
  const float radius = glm::length(placed.bounds.Extents());
  const float distance = glm::distance(placed.bounds.Center(), view_.eye);
  if (radius < distance * kSmallestVisibleAngle) return;
  const bool is_seen = Sees(placed.bounds);
  const bool may_cast = placed.casts_shadows && MayCastIntoMap(placed.bounds);
  if (!is_seen && !may_cast) return;
  if (is_seen && placed.receives_shadows && shadow_box_ && shadow_box_->MaySee(placed.bounds)) {
    lowest_receiver_ = std::min(lowest_receiver_, placed.bounds.min.y);
  }

  const MeshData& data = placed.mesh->Data();
  for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
    if (data.SubMeshAt(slot).index_count == 0) continue;
    const Material& material = MaterialOf(placed, slot);
    MeshDraw draw = BareDraw(placed, slot);
    draw.distance = distance + radius;
    if (may_cast && CastsShadows(material)) {
      MeshDraw caster = draw;
      caster.state.upright = !placed.pose && IsUpright(glm::mat3(placed.local_to_world));
      possible_casters_.push_back({caster, placed.bounds});
    }
    if (!is_seen) continue;
    if (material.shading == Shading::kOutline) {
      AddOutline(draw, material.color, material.outline_width > 0 ? material.outline_width : kDefaultOutlineWidth);
    } else {
      AddSurface(draw, material, placed);
      if (material.outline_width > 0) AddOutline(draw, kRimColor, material.outline_width);
    }
  }
}

void DrawQueue::Add(const Effect& effect, const Bounds& bounds) {
  if (!bounds.IsEmpty() && Sees(bounds)) effects_.push_back({&effect, glm::distance(bounds.Center(), view_.eye)});
}

void DrawQueue::AddSurface(MeshDraw draw, const Material& material, const PlacedMesh& placed) {
  Dress(draw, material);
  draw.lamps = LampsReaching(placed.bounds);
  if (draw.lamps.any()) draw.state.features |= gl::kLamps;
  if (placed.receives_shadows && lighting_->HasShadows()) draw.state.features |= gl::kShadowed;
  (draw.state.blending.IsSeeThrough() ? see_through_ : solids_).push_back(draw);
}

void DrawQueue::AddOutline(MeshDraw draw, const Color& color, float width) {
  draw.state.features |= gl::kOutline;
  draw.state.coat = Coat::kOutlineMask;
  solids_.push_back(draw);
  draw.state.coat = Coat::kOutlineRim;
  draw.instance.color = color.Rgba();
  for (int copy = 0; copy < kOutlineCopies; ++copy) {
    const float angle = 2 * kPi * static_cast<float>(copy) / kOutlineCopies;
    draw.instance.outline_shift = Vec2(std::cos(angle), std::sin(angle)) * width;
    solids_.push_back(draw);
  }
}

bool DrawQueue::Sees(const Bounds& bounds) const {
  return frustum_.MaySee(bounds) && DistanceTo(bounds, view_.eye) < lighting_->fog_end;
}

bool DrawQueue::MayCastIntoMap(const Bounds& bounds) const {
  return shadow_box_ && bounds.Size().y >= kSmallestCasterHeight && shadow_box_->MaySee(bounds);
}

bool DrawQueue::CastsShadowInView(const Bounds& bounds) const {
  // Shadows fall away from the sun, so none lands lower than the lowest shadowed thing in view.
  const Vec3& to_sun = lighting_->uniforms.to_sun;
  const float drop = std::max(bounds.max.y - lowest_receiver_, 0.0F);
  return frustum_.MaySee(bounds, -to_sun * (drop / std::max(to_sun.y, kLowestSunHeight)));
}

LampSet DrawQueue::LampsReaching(const Bounds& bounds) const {
  LampSet reaching;
  for (std::size_t i = 0; i < lighting_->lamps.size(); ++i) {
    reaching[i] = DistanceTo(bounds, lighting_->lamps[i].position) < lighting_->lamps[i].range;
  }
  return reaching;
}

void DrawQueue::Sort() {
  for (const auto& [draw, bounds] : possible_casters_) {
    if (CastsShadowInView(bounds)) casters_.push_back(draw);
  }
  GroupByState(casters_);
  GroupByState(solids_);
  std::ranges::stable_sort(see_through_, {},
                           [](const MeshDraw& draw) { return std::pair(draw.queue, -draw.distance); });
  std::ranges::stable_sort(effects_, std::greater(), &QueuedEffect::distance);
}

void DrawQueue::PaintEffects(TriangleList& list) const {
  for (const QueuedEffect& queued : effects_) queued.effect->Paint(list, view_, lighting_->DiffuseLight());
}

}  // namespace engine
