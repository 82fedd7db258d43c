/*
 * Turns rectangles of an atlas picture into clipped triangles in screen space. Draw does the work
 * for every kind of quad: it trims to the ink, applies the cuts in the element's own space,
 * projects the corners, clips them in pixels and adds a triangle fan to the list. Vignette is the
 * exception, handing a shape that covers the screen to the list whole. Callers set the colour and
 * cuts first, and both stay in force for later calls.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <array>

#include "engine/platform/screen.h"
#include "engine/render/triangle_list.h"

namespace engine::ui {
namespace {

/// Four corners, and one more for each of a fill's two cuts and a mask's four.
constexpr size_t kMaxCorners = 10;
// Any convex polygon is a fan around its first corner, so n corners use the first 3 * (n - 2)
// indices: 9 for five corners, all 24 for ten.
constexpr std::uint32_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};

constexpr std::array<Vec4, 4> kUnshaded = {Vec4(1), Vec4(1), Vec4(1), Vec4(1)};
// Lower left, upper left, upper right, lower right. The paints of a shaded quad follow the same
// order.
constexpr Vec2 kCornerShares[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

struct Corner {
  Vec2 position;
  Vec2 uv;
  Vec4 paint;  ///< Multiplies the colour.
};

/// A convex piece of a quad.
struct Polygon {
  std::array<Corner, kMaxCorners> corners;
  size_t count = 0;

  void Add(const Corner& corner) {
    if (count < kMaxCorners) corners[count++] = corner;
  }

  // Walks round the edges, keeping the corners on the normal's side and adding a point where an
  // edge crosses the line. A convex polygon gains at most one corner by this, which is what
  // kMaxCorners counts on.
  Polygon Inside(const HalfPlane& side) const {
    Polygon kept;
    for (size_t i = 0; i < count; ++i) {
      const Corner& from = corners[i];
      const Corner& to = corners[(i + 1) % count];
      const float from_depth = glm::dot(from.position - side.point, side.normal);
      const float to_depth = glm::dot(to.position - side.point, side.normal);
      if (from_depth >= 0) kept.Add(from);
      // Covers an end that lies exactly on the line as well: that corner is kept by itself, and a
      // crossing would double it.
      if (from_depth * to_depth >= 0) continue;
      // Depths of 3 and -1 cross at 3 / 4 of the edge. Texture position and paint are mixed by the
      // same share, so the picture does not shift at a cut.
      const float share = from_depth / (from_depth - to_depth);
      kept.Add({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
                glm::mix(from.paint, to.paint, share)});
    }
    return kept;
  }

  Polygon Within(const Area& area) const {
    return Inside({area.min, {1, 0}})
        .Inside({area.min, {0, 1}})
        .Inside({area.max, {-1, 0}})
        .Inside({area.max, {0, -1}});
  }
};

}  // namespace

Painter::Painter(TriangleList& list, const Projection& projection, const Area& clip, Color tint)
    : list_(list), projection_(projection), clip_(clip), tint_(tint), pixels_per_unit_(projection.PixelsPerUnit()) {}

void Painter::Quad(const Area& area, const Atlas::Region& region, const Area& part) {
  Draw(area, region, part, Vec2(0), kUnshaded);
}

void Painter::ShadedQuad(const Area& area, const std::array<Vec4, 4>& paints) {
  // The whole paint must be zero; one with colour but no alpha is still drawn.
  if (std::ranges::all_of(paints, [](const Vec4& paint) { return paint == Vec4(0); })) return;
  static const Atlas::Region kUntextured;
  Draw(area, kUntextured, {Vec2(0), Vec2(1)}, Vec2(0), paints);
}

// Returns false with nothing added when the shape does not qualify, so the caller has to draw it
// another way. It must be uncut, upright on the screen, and cover the screen, as must the clip.
bool Painter::Vignette(const Area& area, const Vec4& paint, float start, float end) {
  // Sides along the screen's, as they go round from the lower left, upwards first, and reaching past its edges.
  constexpr float kTolerance = 1e-2F;
  const Area screen{Vec2(kTolerance), Screen::Size() - kTolerance};
  if (!cuts.empty() || !list_.TakesVignette() || !clip_.Encloses(screen)) return false;
  std::array<Vec2, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    const std::optional<Vec2> corner = projection_.ToScreen(glm::mix(area.min, area.max, kCornerShares[i]));
    if (!corner) return false;
    corners[i] = *corner;
  }
  const auto same = [](float a, float b) { return std::abs(a - b) <= kTolerance; };
  if (!same(corners[0].x, corners[1].x) || !same(corners[2].x, corners[3].x) || !same(corners[0].y, corners[3].y) ||
      !same(corners[1].y, corners[2].y)) {
    return false;
  }
  // The minimum and maximum put the corners in order even if the projection mirrors the rectangle.
  const Area on_screen{glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
  if (!on_screen.Encloses(screen)) return false;
  const Color tinted = color * tint_;
  list_.AddVignette({.middle = on_screen.Center(),
                     .half_size = on_screen.Size() / 2.0F,
                     .paint = Vec4(tinted.r, tinted.g, tinted.b, 1) * tinted.a * paint,
                     .start = start,
                     .end = end});
  return true;
}

void Painter::SnappedQuad(const Area& area, const Atlas::Region& region) {
  const Vec2 corner = projection_.ToScreen(area.min).value_or(Vec2(0));
  // The bias makes all glyphs of a line round the same way when their baseline lies on half a pixel.
  constexpr float kBias = 0.01F;
  // A corner at 12.3 moves by -0.3 to 12, and one at 12.495 rounds up to 13, just as 12.5 does.
  // The shift is the same for all corners, so the size is unchanged.
  Draw(area, region, {Vec2(0), Vec2(1)}, glm::round(corner + kBias) - corner, kUnshaded);
}

void Painter::Draw(const Area& area, const Atlas::Region& region, const Area& part, Vec2 screen_shift,
                   const std::array<Vec4, 4>& paints) {
  if (!HasExtent(area)) return;
  // Where the picture is clear, nothing need be drawn: glyphs and the margins of shapes are trimmed to their ink.
  Area drawn = area;
  Area sampled = part;
  // A part without extent samples a single point or line; it is not trimmed, as its size is the
  // divisor below.
  if (HasExtent(part)) {
    sampled = Intersection(part, region.ink);
    if (!HasExtent(sampled)) return;
    // Maps a share of the picture to its place in the area. With ink from 0.25 to 0.75 of the
    // whole picture, an area from 0 to 40 is drawn from 10 to 30.
    const auto at = [&](Vec2 share) { return glm::mix(area.min, area.max, (share - part.min) / part.Size()); };
    drawn = {at(sampled.min), at(sampled.max)};
  }
  const Color tinted = color * tint_;
  // Tested on the trimmed part, so clear margins do not count against it.
  const bool opaque = tinted.a >= 1 && paints == kUnshaded && region.opaque.Encloses(sampled);

  Polygon polygon;
  for (size_t i = 0; i < paints.size(); ++i) {
    const Vec2 share = kCornerShares[i];
    const Vec2 uv = glm::mix(region.lower_left, region.upper_right, glm::mix(sampled.min, sampled.max, share));
    polygon.Add({glm::mix(drawn.min, drawn.max, share), uv, paints[i]});
  }
  for (const HalfPlane& cut : cuts) polygon = polygon.Inside(cut);

  bool unclipped = true;
  for (Corner& corner : std::span(polygon.corners).first(polygon.count)) {
    const std::optional<Vec2> on_screen = projection_.ToScreen(corner.position);
    // One corner without a place on the screen drops the whole quad.
    if (!on_screen) return;
    corner.position = *on_screen + screen_shift;
    unclipped = unclipped && clip_.Contains(corner.position);
  }
  // A convex polygon whose corners all lie in the clip lies in it entirely, so the four cuts can
  // be left out.
  if (!unclipped) polygon = polygon.Within(clip_);
  if (polygon.count < 3) return;

  // The colour (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5). The corner's paint is
  // multiplied in afterwards and so has to be premultiplied too.
  const Vec4 premultiplied = Vec4(tinted.r, tinted.g, tinted.b, 1) * tinted.a;
  std::array<FlatVertex, kMaxCorners> vertices;
  for (size_t i = 0; i < polygon.count; ++i) {
    const Corner& corner = polygon.corners[i];
    const Vec4 paint = premultiplied * corner.paint;
    vertices[i] = {Vec3(corner.position, 0), corner.uv, Pack({paint.r, paint.g, paint.b, paint.a})};
  }
  list_.Add(region.texture, std::span(vertices).first(polygon.count), std::span(kFan).first(3 * (polygon.count - 2)),
            opaque);
}

}  // namespace engine::ui
