/*
 * Draws the white shapes pixel by pixel into a row of cells in one texture. The enum value of a
 * shape is the index of its cell, both where SharedTexture uploads it and where UvOf looks it up.
 */
#include "engine/render/effects/effect_sheet.h"

#include "engine/render/texture.h"
#include "engine/render/triangle_list.h"

namespace engine {
namespace {

constexpr int kCellSize = 64;
// Must be no less than the number of shapes. The seven there are leave the last cell blank.
constexpr int kCellCount = 8;

/// 1 well inside an outline and 0 outside it, given how far inside a point lies.
float Inside(float depth, float softness = 0.06F) { return glm::smoothstep(0.0F, softness, depth); }

/// `at` runs from -1 to 1 across the cell.
float Coverage(EffectShape shape, Vec2 at) {
  const float radius = Length(at);
  const float angle = std::atan2(at.y, at.x);
  switch (shape) {
    case EffectShape::kSoft: return Inside(1 - radius, 1);
    case EffectShape::kPuff:
      return Inside(0.86F + 0.07F * std::sin(5 * angle) + 0.05F * std::sin(3 * angle) - radius, 0.4F);
    case EffectShape::kDot: return Inside(0.96F - radius, 0.12F);
    case EffectShape::kChip:
      return Inside(0.9F - std::abs(1.5F * at.x + 0.3F * std::abs(at.y)) - std::abs(at.y - 0.3F * at.x));
    case EffectShape::kRing: return Inside(0.12F - std::abs(radius - 0.84F), 0.1F);
    case EffectShape::kStar:
      // The cosine peaks every 72 degrees, which makes five points that reach from 0.42 out to
      // 0.98.
      return Inside(0.42F + 0.56F * std::pow(std::abs(std::cos(2.5F * angle)), 6.0F) - radius, 0.35F);
    case EffectShape::kFlame: {
      // A half disc below -0.4 and a cosine above it. Both are about 0.575 wide where they meet,
      // and the cosine closes to a tip at about 0.98.
      const float half_width = at.y < -0.4F ? std::sqrt(std::max(0.33F - (at.y + 0.4F) * (at.y + 0.4F), 0.0F))
                                            : 0.575F * std::cos((at.y + 0.4F) * 1.14F);
      return Inside(half_width - std::abs(at.x), 0.14F);
    }
  }
  return 0;
}

Raster PaintCell(EffectShape shape) {
  Raster cell(kCellSize, kCellSize);
  // The outermost pixels stay clear, so that nothing bleeds into the next cell.
  for (int y = 1; y < kCellSize - 1; ++y) {
    for (int x = 1; x < kCellSize - 1; ++x) {
      // Samples at pixel centres: x = 1 gives -0.953 and x = 62 gives 0.953.
      const Vec2 at = (Vec2(x, y) + 0.5F) * (2.0F / kCellSize) - 1.0F;
      cell.At(x, y) = Premultiplied(kWhite.WithAlpha(Coverage(shape, at)));
    }
  }
  return cell;
}

}  // namespace

Ref<Texture> EffectSheet::SharedTexture() {
  static Ref<Texture> sheet;
  if (sheet && !sheet->IsLost()) return sheet;
  // A lost sheet is painted again in place, so that references handed out earlier still name it.
  if (!sheet) sheet = Texture::Blank(kCellSize * kCellCount, kCellSize);
  for (const EffectShape shape : EnumValues<EffectShape>()) {
    const Raster cell = PaintCell(shape);
    sheet->Update(static_cast<int>(shape) * kCellSize, 0, kCellSize, kCellSize,
                  std::as_bytes(std::span(cell.Pixels(), static_cast<size_t>(kCellSize) * kCellSize)));
  }
  return sheet;
}

Rect EffectSheet::UvOf(EffectShape shape) {
  // For example, kDot is 2 and spans 0.25 to 0.375.
  const float cell = static_cast<float>(shape);
  return {{cell / kCellCount, 0}, {(cell + 1) / kCellCount, 1}};
}

}  // namespace engine
