#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/reflect/enum_info.h"
#include "engine/ui/sprites/bitmap.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

enum class Figure {
  kRounded,  ///< A rectangle with corners of `radius`.
  kCircle,
  kRing,      ///< `thickness` wide.
  kTriangle,  ///< Points up.
  kVignette,  ///< Clear in the middle, `color` at the rim.
  kPolygon,   ///< Encloses `points`.
  kLine,      ///< A stroke through `points`, `thickness` wide.
};
ENGINE_ENUM(Figure, kRounded, kCircle, kRing, kTriangle, kVignette, kPolygon, kLine);

/// A vignette's paint begins at this distance from the middle, where 1 is the middle of a side, and is full at the end.
constexpr float kVignetteStart = 0.55F;
constexpr float kVignetteEnd = 1.4F;

/// One painted layer of a generated sprite. Lengths are canvas units.
struct Shape {
  Figure shape = Figure::kRounded;
  Color color{1, 1, 1, 1};
  std::optional<Color> bottom;  ///< Makes a gradient from `color` at the top.
  float radius = 0;
  float thickness = 4;
  std::vector<Vec2> points;  ///< Shares of the sprite's size, from its lower left corner.
  float inset = 0;           ///< Shrinks the figure on every side.
  Vec2 offset{0, 0};
  float blur = 0;  ///< Softens the edge: shadows and glows.
  float border = 0;
  Color border_color{0, 0, 0, 1};
  float shadow = 0;  ///< How far a drop shadow reaches.

  static void Describe(Type<Shape>& type);

  /// Equal for shapes that paint the same.
  std::string Recipe() const;

  /// How far the paint reaches outside the sprite's rectangle.
  float Overhang() const;
};

/// Paints `layers`, the first lowest, into a rectangle of `size` with `margin` around it.
Bitmap PaintShapes(std::span<const Shape> layers, Vec2 size, float margin, float pixels_per_unit);

}  // namespace engine::ui
