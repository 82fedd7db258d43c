/*
 * Gathers flat triangles in drawing order and cuts away what opaque rectangles would paint over.
 * Each `Add` that brings triangles records a piece, its range of vertices and indices, and joins
 * it to the last batch if the texture is the same. `LeaveOutHidden` walks the pieces backwards to
 * find what stays visible, then rebuilds the list forwards so that the order holds. Indices are
 * stored relative to the whole list, but callers give them relative to their own corners.
 */
#include "engine/render/triangle_list.h"

#include <algorithm>
#include <optional>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Beyond this many, the pieces that are left of a rectangle cost more than what they save.
constexpr size_t kMostPieces = 64;

/// A rectangle with its sides along the screen's, of one colour and with no twist in its texture.
struct Upright {
  Rect bounds;
  Vec2 uv_at_min;
  Vec2 uv_per_x;
  Vec2 uv_per_y;
  PackedColor color;

  // Finds the vertex at a point of the rectangle, so that a cut part shows the same section of the
  // texture as before.
  FlatVertex At(Vec2 point) const {
    const Vec2 from_min = point - bounds.min;
    return {Vec3(point, 0), uv_at_min + from_min.x * uv_per_x + from_min.y * uv_per_y, color};
  }
};

// Needs at least one corner, since it starts from the first.
Rect BoundsOf(std::span<const FlatVertex> corners) {
  Rect bounds{Vec2(corners.front().position), Vec2(corners.front().position)};
  for (const FlatVertex& corner : corners) {
    bounds.min = glm::min(bounds.min, Vec2(corner.position));
    bounds.max = glm::max(bounds.max, Vec2(corner.position));
  }
  return bounds;
}

float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 ab = b - a;
  const Vec2 ac = c - a;
  return std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
}

/// Two triangles on the four corners of their bounds.
std::optional<Upright> AsUpright(std::span<const FlatVertex> corners, std::span<const std::uint32_t> triangles,
                                 std::uint32_t first_vertex) {
  // Anything but a plain rectangle gets no value, which `LeaveOutHidden` takes to mean that the
  // piece can neither be cut nor hide others.
  if (corners.size() != 4 || triangles.size() != 6) return std::nullopt;
  const Rect bounds = BoundsOf(corners);
  std::array<const FlatVertex*, 4> at_corner{};  // Lower left, lower right, upper left, upper right.
  for (const FlatVertex& corner : corners) {
    // Exact comparison works because the bounds were copied from these same coordinates.
    const bool right = corner.position.x == bounds.max.x;
    const bool top = corner.position.y == bounds.max.y;
    if (!right && corner.position.x != bounds.min.x) return std::nullopt;
    if (!top && corner.position.y != bounds.min.y) return std::nullopt;
    if (corner.color != corners.front().color) return std::nullopt;
    // Right counts 1 and top counts 2, so the upper right corner goes to 3. Two corners in one
    // place leave another slot null, which is caught below.
    at_corner[right + 2 * top] = &corner;
  }
  if (std::ranges::count(at_corner, nullptr) > 0) return std::nullopt;

  float covered = 0;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const auto point = [&](size_t k) { return Vec2(corners[triangles[i + k] - first_vertex].position); };
    // A triangle on three different corners has half the area, so a rectangle of 10 by 4 needs 20
    // + 20 = 40. A triangle that uses a corner twice adds 0 and falls short.
    covered += TriangleArea(point(0), point(1), point(2));
  }
  constexpr float kTolerance = 1e-4F;
  const float area = bounds.Width() * bounds.Height();
  // Written as a negation so that an area that is not a number is turned away along with zero.
  if (!(area > 0) || std::abs(covered - area) > kTolerance * area) return std::nullopt;

  const auto uv = [&](int corner) { return at_corner[corner]->uv; };
  // Both pairs of opposite corners must have the same uv sum. Otherwise the texture changes
  // differently along each side, and one step per x and one per y could not describe it.
  if (glm::any(glm::greaterThan(glm::abs(uv(3) - uv(2) - uv(1) + uv(0)), Vec2(1e-6F)))) return std::nullopt;
  return Upright{bounds, uv(0), (uv(1) - uv(0)) / bounds.Width(), (uv(2) - uv(0)) / bounds.Height(),
                 corners.front().color};
}

}  // namespace

PackedColor Premultiplied(const Color& color) {
  return Pack({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

PackedColor Glowing(const Color& color) {
  PackedColor packed = Premultiplied(color);
  // Under premultiplied blending, zero alpha adds the colour to what lies behind without dimming
  // it.
  packed.a = 0;
  return packed;
}

void TriangleList::Add(const Ref<Texture>& texture, std::span<const FlatVertex> corners,
                       std::span<const std::uint32_t> triangles, bool opaque) {
  // Keeps pieces without triangles off the list, as `BoundsOf` could not measure one that has no
  // corners.
  if (triangles.empty()) return;
  // Only the last batch may grow, or triangles would be drawn out of turn: textures A, B, A make
  // three batches.
  if (batches_.empty() || batches_.back().texture != texture) {
    batches_.push_back({texture, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  pieces_.push_back({static_cast<std::uint32_t>(batches_.size() - 1), static_cast<std::uint32_t>(vertices_.size()),
                     static_cast<std::uint32_t>(corners.size()), static_cast<std::uint32_t>(indices_.size()),
                     static_cast<std::uint32_t>(triangles.size()), opaque});
  batches_.back().index_count += triangles.size();
  // Must come before the vertices are appended, while their count is still the index of this
  // piece's first one. With 8 vertices stored, corner 2 becomes 10.
  for (const std::uint32_t corner : triangles) indices_.push_back(vertices_.size() + corner);
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void TriangleList::AddQuad(const Ref<Texture>& texture, const std::array<FlatVertex, 4>& corners) {
  static constexpr std::array<std::uint32_t, 6> kTriangles = {0, 1, 2, 0, 2, 3};
  Add(texture, corners, kTriangles);
}

void TriangleList::AddVignette(const Vignette& vignette) {
  if (TakesVignette()) vignettes_.push_back(vignette);
}

void TriangleList::Clear() {
  vignettes_.clear();
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  pieces_.clear();
}

void TriangleList::LeaveOutHidden() {
  // From the last piece back, each is cut by the opaque rectangles that are drawn after it.
  std::vector<Rect> covers;
  // No value means that the piece is drawn as it came; a list, even an empty one, means that just
  // those parts are drawn.
  std::vector<std::optional<std::vector<Rect>>> cut_into(pieces_.size());
  std::vector<bool> hidden(pieces_.size(), false);
  for (size_t i = pieces_.size(); i-- > 0;) {
    const Piece& piece = pieces_[i];
    const auto corners = std::span(vertices_).subspan(piece.first_vertex, piece.vertex_count);
    const Rect bounds = BoundsOf(corners);
    // This finds pieces under a single cover. One hidden by several covers together ends up with
    // an empty list of parts instead.
    hidden[i] = std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Encloses(bounds); });
    const auto triangles = std::span(indices_).subspan(piece.first_index, piece.index_count);
    // A hidden piece need not become a cover, for the one that hides it covers at least as much.
    if (hidden[i] || !AsUpright(corners, triangles, piece.first_vertex)) continue;

    std::vector<Rect> left = {bounds};
    for (const Rect& cover : covers) {
      if (!cover.Overlaps(bounds)) continue;
      std::vector<Rect> outside;
      // Each cover is taken from what the earlier ones left. If the first hides the left half and
      // the second the right, nothing remains.
      for (const Rect& part : left) {
        if (part.Overlaps(cover)) {
          part.Subtract(cover, outside);
        } else {
          outside.push_back(part);
        }
      }
      left = std::move(outside);
      cut_into[i] = left;
      // Too many parts: the piece goes back to being drawn whole, which looks the same because the
      // covers are still drawn over it.
      if (left.size() > kMostPieces) cut_into[i].reset();
      if (left.empty() || left.size() > kMostPieces) break;
    }
    // Added after the piece's own cutting, so that it cannot hide itself. The full bounds serve
    // even if parts were cut, as other opaque pieces cover those parts.
    if (piece.opaque) covers.push_back(bounds);
  }

  TriangleList kept;
  kept.vignettes_ = std::move(vignettes_);
  std::vector<std::uint32_t> triangles;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (hidden[i]) continue;
    const Piece& piece = pieces_[i];
    const Ref<Texture>& texture = batches_[piece.batch].texture;
    const auto corners = std::span(vertices_).subspan(piece.first_vertex, piece.vertex_count);
    const auto indices = std::span(indices_).subspan(piece.first_index, piece.index_count);
    if (cut_into[i]) {
      // There is a value here, because a piece gets a list of parts only after passing this same
      // test on the same vertices.
      const Upright upright = *AsUpright(corners, indices, piece.first_vertex);
      for (const Rect& part : *cut_into[i]) {
        // The corners go round the part from its lower left, as the triangles in `AddQuad` need.
        kept.AddQuad(texture, {upright.At(part.min), upright.At({part.min.x, part.max.y}), upright.At(part.max),
                               upright.At({part.max.x, part.min.y})});
      }
      continue;
    }
    triangles.clear();
    // `Add` counts from the piece's first corner and shifts to its new place in `kept`, so the old
    // offset has to come off first.
    for (const std::uint32_t index : indices) triangles.push_back(index - piece.first_vertex);
    kept.Add(texture, corners, triangles, piece.opaque);
  }
  *this = std::move(kept);
}

}  // namespace engine
