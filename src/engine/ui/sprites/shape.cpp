/*
 * Paints stacked layers in software: each pixel takes a signed distance to a figure's edge,
 * negative inside, and turns it into coverage, border and shadow. PaintShapes walks the pixels and
 * blends the layers upwards, asking PaintAt for one layer's paint at one point; PaintAt in turn
 * relies on DistanceToEdge and Coverage. Points are canvas units from the sprite's middle with y
 * up, and the blending needs colours already multiplied by their alpha. Recipe and Overhang read
 * the same fields as the painting, so a new field that changes the paint concerns them too.
 */
#include "engine/ui/sprites/shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/reflect/type.h"

namespace engine::ui {

namespace {

constexpr float kShadowAlpha = 0.45F;
constexpr float kShadowDrop = 0.35F;  ///< Share of the shadow's reach.

constexpr Vec2 kTriangleCorners[] = {{0, 0}, {0.5F, 1}, {1, 0}};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The floor under the squared length keeps a segment whose ends coincide from dividing by zero;
  // the result is then the distance to that point.
  const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6F);
  return glm::distance(point, from + along * std::clamp(share, 0.0F, 1.0F));
}

/// Negative inside a closed path.
float DistanceToPath(Vec2 point, std::span<const Vec2> corners, Vec2 size, bool closed) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  // A closed path starts at 0, which joins the last corner to the first; an open one skips that
  // edge. With no corners the distance stays huge, which gives no coverage.
  for (size_t i = closed ? 0 : 1; i < corners.size(); ++i) {
    const Vec2 from = (corners[(i + corners.size() - 1) % corners.size()] - 0.5F) * size;
    const Vec2 to = (corners[i] - 0.5F) * size;
    nearest = std::min(nearest, DistanceToSegment(point, from, to));
    // Even-odd test: each edge crossed on the way to larger x flips `inside`. Comparing with > on
    // both ends counts a shared corner once and rules out level edges, so the division below never
    // meets a zero height.
    const bool straddles = (from.y > point.y) != (to.y > point.y);
    if (straddles && point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
  }
  return closed && inside ? -nearest : nearest;
}

/// The distance of `point`, taken from the figure's middle, to its edge; negative inside.
float DistanceToEdge(const Shape& layer, Vec2 point, Vec2 size) {
  const float circle = glm::length(point) - std::min(size.x, size.y) / 2;
  // Rounded figures are measured from a core smaller by the radius on every side; taking the
  // radius off the distance grows them back with round corners. A 100 by 40 figure of radius 8 has
  // a core of 84 by 24.
  const Vec2 core = size - 2 * layer.radius;
  switch (layer.shape) {
    case Figure::kCircle: return circle;
    // Negative only in the band reaching `thickness` inwards from the rim: at thickness 4, a
    // circle distance of -1 gives -1, but -6 gives 2.
    case Figure::kRing: return std::max(circle, -circle - layer.thickness);
    case Figure::kTriangle: return DistanceToPath(point, kTriangleCorners, core, true) - layer.radius;
    case Figure::kPolygon: return DistanceToPath(point, layer.points, core, true) - layer.radius;
    case Figure::kLine: return DistanceToPath(point, layer.points, size, false) - layer.thickness / 2;
    default: break;
  }
  // Outside the core only the first term below counts, the distance to the nearest side or corner;
  // inside, only the second, the negative depth.
  const Vec2 beyond = glm::abs(point) - core / 2.0F;
  return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - layer.radius;
}

// The edge itself is half covered. Without blur the change spans one pixel, from 1 half a pixel
// inside to 0 half a pixel outside.
float Coverage(float distance, float pixel, float blur) {
  if (blur > 0) return 1 - glm::smoothstep(-blur, blur, distance);
  return std::clamp(0.5F - distance / pixel, 0.0F, 1.0F);
}

Vec4 Over(Vec4 above, Vec4 below) { return above + below * (1 - above.a); }

Vec4 PaintAt(const Shape& layer, Vec2 point, Vec2 sprite_size, float pixel) {
  const Vec2 size = sprite_size - 2 * layer.inset;
  point -= layer.offset;
  const float height = std::clamp(point.y / size.y + 0.5F, 0.0F, 1.0F);
  Vec4 paint = glm::mix(Bitmap::Paint(layer.bottom.value_or(layer.color)), Bitmap::Paint(layer.color), height);
  // A vignette fills the whole rectangle, so it leaves before border, blur and shadow are looked
  // at.
  if (layer.shape == Figure::kVignette) {
    return paint * glm::smoothstep(kVignetteStart, kVignetteEnd, glm::length(2.0F * point / size));
  }

  const float distance = DistanceToEdge(layer, point, size);
  if (layer.border > 0) {
    // The border lies within the figure: its own paint survives only where the figure shrunk by
    // `border` still covers the point.
    paint = glm::mix(Bitmap::Paint(layer.border_color), paint, Coverage(distance + layer.border, pixel, 0));
  }
  const float coverage = Coverage(distance, pixel, layer.blur);
  if (layer.shadow <= 0) return paint * coverage;

  // The shadow is cut out under the figure, so that it does not darken a translucent one.
  const float to_shadow = DistanceToEdge(layer, point + Vec2(0, layer.shadow * kShadowDrop), size);
  return glm::mix(Vec4(0, 0, 0, kShadowAlpha * Coverage(to_shadow, pixel, layer.shadow)), paint, coverage);
}

}  // namespace

void Shape::Describe(Type<Shape>& type) {
  type.Field("shape", &Shape::shape);
  type.Field("color", &Shape::color);
  type.Field("bottom", &Shape::bottom);
  type.Field("radius", &Shape::radius);
  type.Field("thickness", &Shape::thickness);
  type.Field("points", &Shape::points);
  type.Field("inset", &Shape::inset);
  type.Field("offset", &Shape::offset);
  type.Field("blur", &Shape::blur);
  type.Field("border", &Shape::border);
  type.Field("border_color", &Shape::border_color);
  type.Field("shadow", &Shape::shadow);
}

// An unset `bottom` is written as `color`, because both paint alike. The points come last, so
// their varying number cannot shift the other fields.
std::string Shape::Recipe() const {
  const auto channels = [](const Color& c) { return fmt::format("{} {} {} {}", c.r, c.g, c.b, c.a); };
  std::string recipe = fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", static_cast<int>(shape), channels(color),
                                   channels(bottom.value_or(color)), radius, thickness, inset, offset.x, offset.y, blur,
                                   border, channels(border_color), shadow);
  for (const Vec2& point : points) recipe += fmt::format(" {} {}", point.x, point.y);
  return recipe;
}

float Shape::Overhang() const {
  const float shift = std::max(std::abs(offset.x), std::abs(offset.y));
  // A shadow reaches furthest below, by its reach plus its drop: with shadow 10, a shift of 2 and
  // an inset of 3 this is 13.5 + 2 - 3 = 12.5.
  return std::max(0.0F, std::max(blur, shadow * (1 + kShadowDrop)) + shift - inset);
}

Bitmap PaintShapes(std::span<const Shape> layers, Vec2 size, float margin, float pixels_per_unit) {
  const Vec2 extent = size + 2 * margin;
  const glm::ivec2 pixels(glm::max(glm::round(extent * pixels_per_unit), 1.0F));
  Bitmap bitmap(pixels.x, pixels.y);
  for (int y = 0; y < pixels.y; ++y) {
    for (int x = 0; x < pixels.x; ++x) {
      // Rows count down from the top while y grows upwards, hence the flip; the half samples pixel
      // centres. Dividing by the rounded pixel count spreads the extent exactly over the bitmap.
      const Vec2 point = ((Vec2(x, pixels.y - 1 - y) + 0.5F) / Vec2(pixels) - 0.5F) * extent;
      Vec4 paint(0);
      for (const Shape& layer : layers) paint = Over(PaintAt(layer, point, size, 1 / pixels_per_unit), paint);
      bitmap.Set(x, y, paint);
    }
  }
  return bitmap;
}

}  // namespace engine::ui
