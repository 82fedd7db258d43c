#include "engine/render/draw_queue.h"

#include <algorithm>
#include <array>
#include <cmath>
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

/// Light that adds less than this to a colour channel changes no pixel: a quarter of one of its 255 steps, so that it
/// stays under half of one where patches brighten the ground.
constexpr float kFaintestLight = 0.25F / 255;

float DistanceTo(const Bounds& box, const Vec3& point) { return Distance(box.ClosestPoint(point), point); }

/// How far from a lamp its light shows. Nowhere is it brighter than on white that faces it, in its strongest colour,
/// where it falls off as the square of the range that is left; the grading can saturate it further.
float VisibleReach(const Lamp& lamp, const Lighting& lighting) {
  const float saturation = std::max(2 * lighting.uniforms.saturation - 1, 1.0F);
  const float brightest = std::max({lamp.light.r, lamp.light.g, lamp.light.b}) * lighting.LampStrength() * saturation;
  if (!(brightest > kFaintestLight)) return 0;
  return lamp.range * (1 - std::sqrt(kFaintestLight / brightest));
}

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

/// Points in a plane square to the sun's rays, where a thing and its shadow fall on one spot.
class SunsView {
 public:
  explicit SunsView(const Vec3& to_sun)
      : across_(glm::normalize(glm::cross(to_sun, std::abs(to_sun.y) > 0.999F ? Vec3(1, 0, 0) : Vec3(0, 1, 0)))),
        along_(glm::cross(to_sun, across_)) {}

  /// Of points in the world: anticlockwise, each corner once. Into `hull`, whose room is kept from call to call, as
  /// is that of the points' flat copy.
  void Outline(std::span<const Vec3> points, std::vector<Vec2>& hull) {
    std::vector<Vec2>& flat = flat_;
    flat.clear();
    hull.clear();
    for (const Vec3& point : points) flat.emplace_back(glm::dot(point, across_), glm::dot(point, along_));
    std::ranges::sort(flat, [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (flat.size() < 3) {
      hull = flat;
      return;
    }
    // Both halves of the hull, each from end to end, turning left only.
    for (int half = 0; half < 2; ++half) {
      const std::size_t start = hull.size();
      for (const Vec2& point : flat) {
        while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
        hull.push_back(point);
      }
      hull.pop_back();
      std::ranges::reverse(flat);
    }
  }

  /// From the world to x and y across the rays, and z towards the sun.
  Mat4 ToSunSpace() const { return Mat4(glm::transpose(glm::mat3(across_, along_, glm::cross(across_, along_)))); }

  /// Whether two outlines may come closer than `margin`; they do not where a band that wide runs between them.
  static bool Near(std::span<const Vec2> a, std::span<const Vec2> b, float margin) {
    return !Parted(a, b, margin) && !Parted(b, a, margin);
  }

 private:
  static float Turn(const Vec2& from, const Vec2& via, const Vec2& to) {
    const Vec2 first = via - from;
    const Vec2 second = to - via;
    return first.x * second.y - first.y * second.x;
  }

  /// Whether one of the edges of anticlockwise `a` has all of `b` further than `margin` beyond it.
  static bool Parted(std::span<const Vec2> a, std::span<const Vec2> b, float margin) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      const Vec2 edge = a[(i + 1) % a.size()] - a[i];
      const Vec2 outward(edge.y, -edge.x);
      const float reach = margin * glm::length(outward);
      if (reach > 0 && std::ranges::all_of(b, [&](const Vec2& p) { return glm::dot(outward, p - a[i]) > reach; })) {
        return true;
      }
    }
    return false;
  }

  Vec3 across_;
  Vec3 along_;
  std::vector<Vec2> flat_;
};

/// The corners of the space that a view sees between two heights, no further ahead than `depth`.
std::vector<Vec3> CornersBetweenHeights(const View& view, float depth, float low, float high) {
  std::array<Vec3, 8> corners;  // Near, then far; in each, the one to the right is 2 on from the left.
  for (int i = 0; i < 4; ++i) {
    const Vec3 ray = view.forward + view.right * (view.half_size.x * (i < 2 ? -1.0F : 1.0F)) +
                     view.up * (view.half_size.y * (i % 2 == 0 ? -1.0F : 1.0F));
    corners[i] = view.eye + ray * view.near_clip;
    corners[i + 4] = view.eye + ray * depth;
  }
  constexpr std::array<std::pair<int, int>, 12> kEdges = {
      {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {4, 5}, {4, 6}, {5, 7}, {6, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
  // Each corner of what lies between the heights is where an edge of the view meets a height, or a corner between.
  std::vector<Vec3> between;
  for (const auto& [from, to] : kEdges) {
    const Vec3 a = corners[from];
    const Vec3 b = corners[to];
    float enter = 0;
    float leave = 1;
    if (a.y == b.y) {
      if (a.y < low || a.y > high) continue;
    } else {
      const float at_low = (low - a.y) / (b.y - a.y);
      const float at_high = (high - a.y) / (b.y - a.y);
      enter = std::max(enter, std::min(at_low, at_high));
      leave = std::min(leave, std::max(at_low, at_high));
      if (enter > leave) continue;
    }
    between.push_back(glm::mix(a, b, enter));
    between.push_back(glm::mix(a, b, leave));
  }
  return between;
}

std::array<Vec3, 8> CornersOf(const Bounds& box) {
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    corners[i] = Vec3(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z);
  }
  return corners;
}

/// Whether a spot lamp's cone may take in any of the bounds: they lie neither wholly behind the lamp, nor, as a ball
/// around them, wholly outside the cone. Its light ends at the cone's edge.
bool ConeMayReach(const Lamp& lamp, const Bounds& bounds) {
  const float sharpness = glm::length(lamp.cone_axis);
  const Vec3 axis = lamp.cone_axis / sharpness;
  const float edge = std::acos(std::clamp(-lamp.cone_offset / sharpness, -1.0F, 1.0F));
  const Vec3 to_center = bounds.Center() - lamp.position;
  const float ahead = glm::dot(to_center, axis);
  if (edge <= kPi / 2 && ahead + glm::dot(bounds.Extents(), glm::abs(axis)) <= 0) return false;
  const float distance = glm::length(to_center);
  const float radius = glm::length(bounds.Extents());
  if (distance <= radius) return true;
  return std::acos(std::clamp(ahead / distance, -1.0F, 1.0F)) - std::asin(radius / distance) < edge;
}

void GroupByState(std::vector<MeshDraw>& draws) {
  std::ranges::sort(draws, [](const MeshDraw& a, const MeshDraw& b) {
    const auto order = a.state <=> b.state;
    if (std::is_neq(order)) return std::is_lt(order);
    if (a.lamps != b.lamps) return a.lamps.to_ulong() < b.lamps.to_ulong();
    return a.distance < b.distance;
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
  shadow_ = shadow;
  shadow_box_.reset();
  if (shadow) shadow_box_.emplace(shadow->ViewProjection());
  shadow_reach_ = shadow ? SunShadow::kReachTexels * shadow->TexelMetres() : 0;
  lamp_reach_.clear();
  for (const Lamp& lamp : scene_lighting.lamps) lamp_reach_.push_back(VisibleReach(lamp, scene_lighting));
  possible_casters_.clear();
  lowest_receiver_ = kInfinity;
  highest_receiver_ = -kInfinity;
  casters_.clear();
  caster_spans_.clear();
  receivers_.clear();
  shaded_corners_.clear();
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
    highest_receiver_ = std::max(highest_receiver_, placed.bounds.max.y);
  }

  const MeshData& data = placed.mesh->Data();
  for (int slot = 0; slot < data.SubMeshCount(); ++slot) {
    if (data.SubMeshAt(slot).index_count == 0) continue;
    const Material& material = MaterialOf(placed, slot);
    MeshDraw draw = BareDraw(placed, slot);
    draw.distance = distance + radius;
    draw.lies_under = placed.lies_under;
    if (may_cast && CastsShadows(material)) {
      MeshDraw caster = draw;
      caster.state.upright = !placed.pose && IsUpright(glm::mat3(placed.local_to_world));
      possible_casters_.push_back({caster, placed.bounds});
    }
    if (!is_seen) continue;
    if (draw.distance < lighting_->uniforms.fog_start) draw.state.features |= gl::kBeforeFog;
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
  std::vector<MeshDraw>& list = draw.state.blending.IsSeeThrough() ? see_through_ : solids_;
  if (placed.receives_shadows && lighting_->HasShadows() && MayBeShaded(placed.bounds)) {
    draw.state.features |= gl::kShadowed;
    receivers_.push_back({&list == &see_through_, list.size(), placed.bounds});
  }
  list.push_back(draw);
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

bool DrawQueue::MayBeShaded(const Bounds& bounds) const {
  // Beyond the map's edge shadows have faded out. A queue with no map of its own is shaded by the world's.
  if (!shadow_) return true;
  const glm::ivec4 texels = shadow_->TexelsCovering(CornersOf(bounds), SunShadow::kReachTexels);
  return texels.z > 0 && texels.w > 0;
}

bool DrawQueue::MayBeShadedByCasters(const Bounds& bounds) const {
  if (!shadow_) return true;
  if (!MayBeShaded(bounds)) return false;
  // A caster shades only what lies behind it from the sun, within the map's reach of its outline.
  const Bounds span = bounds.Transformed(to_sun_space_);
  return std::ranges::any_of(caster_spans_, [&](const Bounds& caster) {
    return Bounds{caster.min - Vec3(shadow_reach_, shadow_reach_, kInfinity), caster.max + shadow_reach_}.Intersects(
        span);
  });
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
    const Lamp& lamp = lighting_->lamps[i];
    reaching[i] = DistanceTo(bounds, lamp.position) < lamp_reach_[i] && (!lamp.IsSpot() || ConeMayReach(lamp, bounds));
  }
  return reaching;
}

void DrawQueue::Sort(const DrawQueue* world) {
  // What the sun sees of the shadowed things in view: a caster outside it shades none of them. Fog hides all beyond
  // its end.
  SunsView suns_view(lighting_->uniforms.to_sun);
  to_sun_space_ = suns_view.ToSunSpace();
  const float depth = std::min(view_.far_clip, lighting_->fog_end);
  const bool shades_any = lowest_receiver_ <= highest_receiver_;
  std::vector<Vec2> shaded;
  if (shades_any) {
    shaded_corners_ = CornersBetweenHeights(view_, depth, lowest_receiver_, highest_receiver_);
    suns_view.Outline(shaded_corners_, shaded);
  }
  std::vector<Vec2> caster;
  for (const auto& [draw, bounds] : possible_casters_) {
    if (!CastsShadowInView(bounds)) continue;
    if (shades_any) {
      suns_view.Outline(CornersOf(bounds), caster);
      if (!SunsView::Near(shaded, caster, shadow_reach_)) continue;
    }
    casters_.push_back(draw);
    caster_spans_.push_back(bounds.Transformed(to_sun_space_));
  }
  // Where nothing stands between a draw and the sun, the map would read as lit all over it.
  const DrawQueue& shading = world ? *world : *this;
  for (const Receiver& receiver : receivers_) {
    if (shading.MayBeShadedByCasters(receiver.bounds)) continue;
    (receiver.see_through ? see_through_ : solids_)[receiver.index].state.features &= ~unsigned{gl::kShadowed};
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
