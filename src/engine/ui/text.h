#pragma once

#include <optional>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {

/// Draws a text in its rectangle. Assign the fields freely: it is laid out again only when one of them has changed.
class Text : public Graphic, public Measurable {
 public:
  std::string text;
  Ref<Font> font;  ///< The default font if empty.
  float size = 24;
  float min_size = 0;  ///< When above 0, a text too large for its rectangle shrinks as far as this.
  Anchor align = Anchor::kCenter;
  bool bold = false;
  bool wrap = true;
  bool rich = true;  ///< Reads colour, size and bold tags.
  float line_spacing = 1;
  float outline = 0;  ///< Width, in canvas units.
  Color outline_color{0.1F, 0.06F, 0.03F, 0.9F};
  Vec2 shadow{0, 0};  ///< Offset, in canvas units.
  Color shadow_color{0, 0, 0, 0.5F};

  Text() { takes_pointer = false; }

  static void Describe(Type<Text>& type);

  /// How often any text has been laid out since launch.
  static int LayoutCount();

  /// The text without its tags.
  std::string PlainText() const;

  /// The lines as they stand in the rectangle.
  const TextLayout& Lines() const;
  /// The room that they take, in the object's own space.
  Area TextArea() const;

  /// How far the pen moves for `plain_text` in this text's style.
  float AdvanceOf(std::string_view plain_text) const;

  /// The width with no wrapping, or the height at the rectangle's present width.
  float PreferredLength(int axis) const override;

  void Paint(Painter& painter, const Area& area) const override;

 private:
  /// A layout, and everything that it was made from.
  struct CachedLayout {
    std::string text;
    bool rich = false;
    TextFormat format;
    float min_scale = 1;
    Vec2 box{0, 0};
    std::optional<TextLayout> layout;
  };

  TextFormat Format(float width) const;
  const TextLayout& LayOut(CachedLayout& cache, Vec2 box, float min_scale) const;
  /// With `backing`, all glyphs are drawn in that colour, as a shadow or an outline.
  void PaintLayer(Painter& painter, Vec2 offset, float growth, std::optional<Color> backing) const;

  mutable CachedLayout boxed_;
  mutable CachedLayout unwrapped_;
};

}  // namespace engine::ui
