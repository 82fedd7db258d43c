#include "engine/render/model/model_builder.h"

#include <algorithm>
#include <span>

#include "engine/render/model/model.h"
#include "engine/render/model/placement.h"
#include "engine/render/model/shapes.h"
#include "engine/render/model/solid_parser.h"

namespace engine {
namespace {

constexpr float kLooksUp = 0.6f;  ///< The least upward share of a normal that `top` paints.

Color Lightened(Color color, float lightness) {
  return {color.r * lightness, color.g * lightness, color.b * lightness, color.a};
}

Vec3 AreaOf(const Facet& facet) {
  return glm::cross(facet.corners[1] - facet.corners[0], facet.corners[2] - facet.corners[0]);
}

/// Builds a model and, recursively, those it includes, which take their joints from the outermost.
class Builder {
 public:
  explicit Builder(const std::vector<Joint>& joints) : joints_(joints) {}

  std::vector<Facet> Build(const Model& model) {
    std::vector<Facet> facets;
    for (const Solid& solid : model.Solids()) {
      int copy = 0;
      for (const CopyPose& pose : CopyPoses(solid)) {
        const std::vector<Facet> made = BuildCopy(solid, pose, SolidDice(solid, copy++));
        facets.insert(facets.end(), made.begin(), made.end());
      }
    }
    return facets;
  }

 private:
  std::vector<Facet> BuildCopy(const Solid& solid, const CopyPose& pose, SolidDice dice) {
    std::vector<Facet> facets = solid.shape == Shape::kModel ? Include(solid) : BareShape(solid, dice);
    PlaceFacets(facets, solid, dice);
    TransformFacets(facets, pose.matrix);
    std::erase_if(facets, [](const Facet& facet) { return glm::length(AreaOf(facet)) == 0; });
    if (solid.fade) Fade(facets, Resolve(*solid.fade));
    if (solid.top) PaintTop(facets, Resolve(*solid.top));
    // Painted by which way they face, the two sides of a face may differ, and so stay two triangles.
    if (solid.top) std::ranges::for_each(facets, [](Facet& facet) { facet.side = Side::kOnly; });
    const float tone = 1 + dice.Roll() * solid.tone;
    for (Facet& facet : facets) {
      for (Color& color : facet.colors) color = Lightened(color, tone);
      facet.glow = solid.glow.value_or(facet.glow);
      facet.slot = solid.slot.value_or(facet.slot);
      facet.joint = JointOf(facet, solid, pose);
    }
    return facets;
  }

  std::vector<Facet> Include(const Solid& solid) {
    inclusions_.push_back(&solid);
    std::vector<Facet> facets = Build(*solid.model);
    inclusions_.pop_back();
    return facets;
  }

  std::vector<Facet> BareShape(const Solid& solid, SolidDice& dice) const {
    const Color side_color = Resolve(*solid.color);
    const Color end_color = solid.ends ? Resolve(*solid.ends) : side_color;
    std::vector<Facet> facets;
    for (const ShapeFace& face : ShapeFaces(solid)) {
      const Color color = Lightened(face.end != End::kNone ? end_color : side_color, 1 + dice.Roll() * solid.vary);
      // Rolled all the same, so that leaving an end out changes no other face's colour.
      if ((face.end == End::kBottom && solid.open_bottom) || (face.end == End::kTop && solid.open_top)) continue;
      for (const auto& [a, b, c] : Triangulate(face.corners)) {
        facets.push_back({.corners = {a, b, c}, .colors = {color, color, color}, .side = face.side});
      }
    }
    return facets;
  }

  /// The colour after each including line, from the innermost outwards, has had its say.
  Color Resolve(Paint paint) const {
    for (std::size_t index = inclusions_.size(); index-- > 0;) {
      const Solid& solid = *inclusions_[index];
      const auto swap = std::ranges::find(solid.swaps, paint.name, &std::pair<std::string, Paint>::first);
      if (swap == solid.swaps.end() && !solid.color) continue;
      const float lightness = paint.lightness;
      paint = swap != solid.swaps.end() ? swap->second : *solid.color;
      paint.lightness *= lightness;
    }
    return Lightened(paint.base, paint.lightness);
  }

  int JointOf(const Facet& facet, const Solid& solid, const CopyPose& pose) const {
    if (joints_.empty() || (solid.bone.empty() && facet.joint < 0)) return -1;
    const std::string& name = solid.bone.empty() ? joints_[facet.joint].name : solid.bone;
    return JointIndex(joints_, pose.BoneFor(name));
  }

  static void Fade(std::vector<Facet>& facets, Color bottom) {
    const Vec2 range = HeightRange(facets);
    if (range.y <= range.x) return;
    for (Facet& facet : facets) {
      for (int i = 0; i < 3; ++i) {
        facet.colors[i] = Lerp(bottom, facet.colors[i], (facet.corners[i].y - range.x) / (range.y - range.x));
      }
    }
  }

  static void PaintTop(std::vector<Facet>& facets, Color color) {
    for (Facet& facet : facets) {
      if (facet.Normal().y >= kLooksUp) std::ranges::fill(facet.colors, color);
    }
  }

  const std::vector<Joint>& joints_;
  std::vector<const Solid*> inclusions_;
};

void AddFacet(MeshData& mesh, const Facet& facet) {
  const Vec3 normal = facet.Normal();
  for (int i = 0; i < 3; ++i) {
    mesh.indices.push_back(mesh.AddVertex(facet.corners[i], normal));
    Vertex& vertex = mesh.vertices.back();
    vertex.color = Pack(facet.colors[i]);
    vertex.glow = static_cast<std::uint8_t>(std::clamp(facet.glow, 0.f, 1.f) * 255);
    vertex.bone = static_cast<std::uint8_t>(std::max(facet.joint, 0));
  }
}

/// Whether `back` has the corners of `front` in the other order, starting from any of them.
bool IsBackOf(const Facet& back, const Facet& front) {
  for (int start = 0; start < 3; ++start) {
    const auto corner = [&](int i) { return back.corners[(start + i) % 3]; };
    if (corner(0) == front.corners[2] && corner(1) == front.corners[1] && corner(2) == front.corners[0]) return true;
  }
  return false;
}

/// True if every triangle is the front of a face seen from both sides, followed by its back.
bool AllBackToBack(std::span<const Facet> facets) {
  if (facets.empty() || facets.size() % 2 != 0) return false;
  for (size_t i = 0; i < facets.size(); i += 2) {
    const Facet& front = facets[i];
    const Facet& back = facets[i + 1];
    if (front.side != Side::kFront || back.side != Side::kBack || front.slot != back.slot ||
        front.joint != back.joint || !IsBackOf(back, front)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<Facet> BuildFacets(const Model& model) { return Builder(model.Joints()).Build(model); }

MeshData MergeFacets(std::vector<Facet> facets, const std::vector<Joint>& joints) {
  std::ranges::stable_sort(facets, {}, &Facet::slot);
  MeshData mesh;
  // Such a mesh is drawn from both sides, so one triangle of each pair does the work of two.
  mesh.two_sided = AllBackToBack(facets);
  if (mesh.two_sided) std::erase_if(facets, [](const Facet& facet) { return facet.side == Side::kBack; });
  for (const Facet& facet : facets) {
    while (std::ssize(mesh.sub_meshes) <= facet.slot) {
      mesh.sub_meshes.push_back({.first_index = static_cast<std::uint32_t>(mesh.indices.size())});
    }
    AddFacet(mesh, facet);
    mesh.sub_meshes.back().index_count += 3;
  }
  for (const Joint& joint : joints) mesh.bones.push_back({joint.name, joint.position});
  return mesh;
}

}  // namespace engine
