#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

/// How an image is revealed as its fill amount grows: from a side, or round from the top.
enum class Fill { kFromLeft, kFromRight, kFromBottom, kFromTop, kClockwise, kCounterclockwise };
ENGINE_ENUM(Fill, kFromLeft, kFromRight, kFromBottom, kFromTop, kClockwise, kCounterclockwise);

/// Draws a sprite, or a plain colour when it has none. Icons keep their proportions and rounded shapes their corners.
class Image : public Graphic {
 public:
  Ref<Sprite> sprite;
  Fill fill = Fill::kFromLeft;
  float fill_amount = 1;  ///< 0 to 1.

  static void Describe(Type<Image>& type);

  void Paint(Painter& painter, const Area& area) const override;

 private:
  void PaintWhole(Painter& painter, const Area& area) const;
};

}  // namespace engine::ui
