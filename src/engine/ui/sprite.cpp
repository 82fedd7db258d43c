#include "engine/ui/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/content/content.h"
#include "engine/render/model/model.h"
#include "engine/render/model/model_picture.h"
#include "engine/ui/painter.h"
#include "engine/ui/text/typeface.h"
#include "engine/ui/text/utf8.h"

namespace engine::ui {

ENGINE_REGISTER(Sprite);

namespace {

/// Shapes are sharp up to twice the reference size. Large ones, which are soft anyway, are painted more coarsely.
constexpr float kShapePixelsPerUnit = 2;
constexpr float kMaxShapePixels = 640;
constexpr int kPictogramEm = 112;
constexpr int kModelPixels = 160;
constexpr int kMaxHalvings = 4;
/// A vignette is drawn as this many cells a side, shaded between their corners: close enough to its smooth curve
/// that no step shows, and with no texture to sample over most of the screen.
constexpr int kVignetteCells = 32;

std::filesystem::path InContent(const std::string& path) { return std::filesystem::path(Content::Root()) / path; }

Typeface::Glyph FindPictogram(const std::string& glyph) {
  return Typeface::Emoji().FindWithFallback(DecodeUtf8(glyph).front());
}

Bitmap DrawPictogram(const std::string& glyph) {
  const Typeface::Glyph found = FindPictogram(glyph);
  return found.typeface->Draw(found.index, kPictogramEm).bitmap;
}

Area FittedInto(const Area& area, Vec2 proportions) {
  const Vec2 scales = area.Size() / proportions;
  const Vec2 reach = proportions * std::min(scales.x, scales.y) / 2.0F;
  return {area.Center() - reach, area.Center() + reach};
}

}  // namespace

struct Sprite::Picture {
  Bitmap bitmap;
  Vec2 size{0, 0};   ///< The units that it was made for.
  float margin = 0;  ///< Units of the bitmap that lie outside `size`, on every side.
  std::optional<Sides> slice;
  bool keeps_proportions = true;
  bool is_smooth = false;  ///< Changes so slowly that corners of cells can carry it, and is clear where they are.
  /// Where smooth, its colour at the corners of its cells, row by row.
  std::vector<Vec4> cell_corners;
  /// Of a plain vignette, which can also be laid on the finished picture: its paint at the rim.
  std::optional<Vec4> rim;

  /// The atlas holds a picture halved as often as its size on screen allows, so that small icons do not glitter.
  const Atlas::Region& RegionFor(float pixels_per_unit) const {
    const float surplus = bitmap.Size().x / ((size.x + 2 * margin) * pixels_per_unit);
    const int halvings = static_cast<int>(std::clamp(std::log2(surplus), 0.0F, float{kMaxHalvings}));
    const Atlas::Key key{this, static_cast<std::uint64_t>(halvings)};
    if (const Atlas::Region* const region = Atlas::Find(key)) return *region;
    return Atlas::Add(
        key, bitmap.Resized(std::max(1, bitmap.Width() >> halvings), std::max(1, bitmap.Height() >> halvings)));
  }

  void PaintScaled(Painter& painter, const Area& area) const {
    const Vec2 scale = area.Size() / size;
    const Atlas::Region& region = RegionFor(painter.PixelsPerUnit() * std::max(scale.x, scale.y));
    painter.Quad({area.min - margin * scale, area.max + margin * scale}, region);
  }

  /// The middle of a vignette is clear and is left out; since that part is round, a cell whose corners are all clear
  /// lies in it.
  void PaintShaded(Painter& painter, const Area& area) const {
    const Vec2 step = area.Size() / float{kVignetteCells};
    const auto at = [&](int x, int y) { return cell_corners[y * (kVignetteCells + 1) + x]; };
    for (int y = 0; y < kVignetteCells; ++y) {
      for (int x = 0; x < kVignetteCells; ++x) {
        const Vec2 first(x, y);
        painter.ShadedQuad({area.min + first * step, area.min + (first + 1.0F) * step},
                           {at(x, y), at(x, y + 1), at(x + 1, y + 1), at(x + 1, y)});
      }
    }
  }

  /// In a rectangle too small for the rim, the rim shrinks evenly, so that round ends stay round.
  void PaintSliced(Painter& painter, const Area& area) const {
    const Vec2 room = area.Size() / glm::max(slice->Total(), 1.0F);
    const float scale = std::min({1.0F, room.x, room.y});
    const Vec2 whole = size + 2 * margin;
    const Vec2 stops[] = {area.min - margin * scale, area.min + slice->Low() * scale, area.max - slice->High() * scale,
                          area.max + margin * scale};
    const Vec2 shares[] = {Vec2(0), (margin + slice->Low()) / whole, 1.0F - (margin + slice->High()) / whole, Vec2(1)};
    const Atlas::Region& region = RegionFor(painter.PixelsPerUnit() * scale);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        painter.Quad({{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}}, region,
                     {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
      }
    }
  }
};

void Sprite::Describe(Type<Sprite>& type) {
  type.Base<Shape>();
  type.Field("png", &Sprite::png);
  type.Field("glyph", &Sprite::glyph);
  type.Field("model", &Sprite::model);
  type.Field("layers", &Sprite::layers);
  type.Field("size", &Sprite::size);
  type.Field("slice", &Sprite::slice);
}

void Sprite::OnLoaded() {
  if (!png.empty() && !std::filesystem::exists(InContent(png))) throw Error(fmt::format("no picture '{}'", png));
  if (!glyph.empty() && FindPictogram(glyph).index == 0) throw Error(fmt::format("no font has '{}'", glyph));
  if (size.x <= 0 || size.y <= 0) throw Error("a sprite's size must be above 0");
}

void Sprite::Paint(Painter& painter, const Area& area) const {
  const Picture& made = GetPicture();
  if (made.bitmap.IsEmpty() || !HasExtent(area)) return;
  if (made.is_smooth) {
    if (!made.rim || !painter.Vignette(area, *made.rim, kVignetteStart, kVignetteEnd)) made.PaintShaded(painter, area);
  } else if (made.slice) {
    made.PaintSliced(painter, area);
  } else {
    made.PaintScaled(painter, made.keeps_proportions ? FittedInto(area, made.size) : area);
  }
}

const Sprite::Picture& Sprite::GetPicture() const {
  // Sprites written inline are many assets with one look; they share a picture.
  static std::unordered_map<std::string, Picture> pictures;
  if (!picture_) {
    const auto [entry, is_new] = pictures.try_emplace(Recipe());
    picture_ = &entry->second;
    if (is_new) entry->second = MakePicture();
  }
  return *picture_;
}

std::string Sprite::Recipe() const {
  std::string recipe = fmt::format("{}|{}|{}|{} {}", png, glyph, fmt::ptr(model.Get()), size.x, size.y);
  if (slice) recipe += fmt::format("|{} {} {} {}", slice->left, slice->top, slice->right, slice->bottom);
  for (const Shape& layer : AllLayers()) recipe += "|" + layer.Recipe();
  return recipe;
}

Sprite::Picture Sprite::MakePicture() const {
  Picture made{.slice = slice};
  if (!png.empty()) {
    made.bitmap = Bitmap(Raster::LoadPng(InContent(png)));
  } else if (!glyph.empty()) {
    made.bitmap = DrawPictogram(glyph);
  } else if (model) {
    made.bitmap = Bitmap(DrawModelPicture(*model, std::max(kModelPixels, static_cast<int>(size.x))));
  } else {
    return PaintShape();
  }
  made.size = made.bitmap.Size();
  return made;
}

Sprite::Picture Sprite::PaintShape() const {
  const std::vector<Shape> all = AllLayers();
  const bool vignette = shape == Figure::kVignette && layers.empty() && !slice;
  Picture made{.size = size, .slice = slice, .keeps_proportions = shape != Figure::kVignette, .is_smooth = vignette};
  float rim = 0;
  for (const Shape& layer : all) {
    made.margin = std::max(made.margin, layer.Overhang());
    rim = std::max(rim, layer.inset + Length(layer.offset) + std::max({layer.radius, layer.border, layer.blur}));
  }
  // One clear unit around a shape smooths its edge when it is turned. A vignette must reach the screen's edge.
  if (shape != Figure::kVignette) made.margin = std::ceil(made.margin) + 1;
  if (shape == Figure::kRounded && !slice) {
    rim = std::min({rim + 1, size.x / 2, size.y / 2});
    made.slice = Sides{rim, rim, rim, rim};
  }
  const float pixels_per_unit = std::min(kShapePixelsPerUnit, kMaxShapePixels / std::max(size.x, size.y));
  made.bitmap = PaintShapes(all, size, made.margin, pixels_per_unit);
  if (made.is_smooth) {
    for (int y = 0; y <= kVignetteCells; ++y) {
      for (int x = 0; x <= kVignetteCells; ++x) {
        made.cell_corners.push_back(made.bitmap.Sample(Vec2(x, y) / float{kVignetteCells}));
      }
    }
    if (!bottom && inset == 0 && offset == Vec2(0)) made.rim = Bitmap::Paint(color);
  }
  return made;
}

std::vector<Shape> Sprite::AllLayers() const {
  std::vector<Shape> all = {*this};
  all.insert(all.end(), layers.begin(), layers.end());
  return all;
}

}  // namespace engine::ui
