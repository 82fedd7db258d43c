#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/math.h"
#include "engine/ui/sprites/bitmap.h"

struct FT_FaceRec_;

namespace engine::ui {

/// One font file: the measures and pictures of its glyphs. Typefaces live as long as the program.
class Typeface {
 public:
  /// Where a character was found.
  struct Glyph {
    const Typeface* typeface = nullptr;
    unsigned index = 0;  ///< 0 is the box that stands for a missing character.
    float advance = 0;   ///< Ems.
  };

  /// A glyph's pixels: white, or in its own colours.
  struct Picture {
    Bitmap bitmap;
    Vec2 offset{0, 0};  ///< Pixels from the pen to the bitmap's lower left corner.
  };

  /// Opens `file` once. Throws if it is no font.
  static const Typeface& Open(const std::string& file);
  static const Typeface& Default();
  static const Typeface& Emoji();

  explicit Typeface(const std::string& file);

  /// Looks in this typeface, then the default one, then among the emoji.
  Glyph FindWithFallback(char32_t code) const;

  bool IsColored() const;

  /// Draws a glyph with an em of `size` pixels, grown by `outline` pixels on every side.
  Picture Draw(unsigned index, int size, bool bold = false, float outline = 0) const;

 private:
  Glyph Find(char32_t code) const;
  Picture DrawColored(unsigned index, int size) const;

  std::shared_ptr<FT_FaceRec_> face_;
  mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine::ui
