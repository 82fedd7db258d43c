/*
 * Opens font files through FreeType, finds glyphs for characters and draws them as bitmaps. Open
 * keeps each typeface until the program ends, so glyphs can hold plain pointers to it. Finding
 * gives an index and an advance in ems, free of any pixel size; drawing sets the size first and
 * then renders, with coloured faces taking their own path. Each load overwrites the face's single
 * glyph slot, so its contents must be read or copied before the next load.
 */
#include "engine/ui/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <fmt/format.h>

#include <map>

#include "engine/core/log.h"

namespace engine::ui {
namespace {

constexpr char kDefaultFile[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr char kEmojiFile[] = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// FreeType's outline coordinates are fixed-point numbers with 64 units to the pixel.
constexpr float kUnitsPerPixel = 64;

// In ems.
constexpr float kBoldGrowth = 0.035F;
constexpr float kEmojiWidth = 1.2F;
constexpr float kEmojiDescent = 0.21F;

/// Shared with every face, which must be closed before it.
std::shared_ptr<FT_LibraryRec_> Library() {
  static const std::shared_ptr<FT_LibraryRec_> library = [] {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened) != 0) throw Error("cannot start FreeType");
    return std::shared_ptr<FT_LibraryRec_>(opened, FT_Done_FreeType);
  }();
  return library;
}

Bitmap ToBitmap(const FT_Bitmap& source) {
  Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
  const bool colored = source.pixel_mode == FT_PIXEL_MODE_BGRA;
  for (int y = 0; y < bitmap.Height(); ++y) {
    // Rows are found by `pitch`, in bytes, since they may be padded beyond their width.
    const unsigned char* pixel = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
    for (int x = 0; x < bitmap.Width(); ++x, pixel += colored ? 4 : 1) {
      bitmap.At(x, y) = colored ? Bitmap::Pixel(pixel[2], pixel[1], pixel[0], pixel[3]) : Bitmap::Pixel(*pixel);
    }
  }
  return bitmap;
}

// Replaces the glyph with its outer border, which is the same shape grown by `pixels` all round.
// Without a stroker the glyph stays as it was.
void Widen(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library().get(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, std::lround(pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

}  // namespace

const Typeface& Typeface::Open(const std::string& file) {
  static std::map<std::string, Typeface> opened;
  // The file is opened only if its name is new. A map never moves its entries, so the references
  // given out stay valid, and an opening that throws leaves no entry behind.
  return opened.try_emplace(file, file).first->second;
}

const Typeface& Typeface::Default() {
  static const Typeface& typeface = Open(kDefaultFile);
  return typeface;
}

const Typeface& Typeface::Emoji() {
  static const Typeface& typeface = Open(kEmojiFile);
  return typeface;
}

Typeface::Typeface(const std::string& file) {
  FT_Face opened = nullptr;
  if (FT_New_Face(Library().get(), file.c_str(), 0, &opened) != 0) {
    throw Error(fmt::format("cannot open the font {}", file));
  }
  // The closing function holds its own share of the library, so the library outlives the face in
  // whatever order the statics are destroyed.
  face_.reset(opened, [library = Library()](FT_Face closing) { FT_Done_Face(closing); });
  // Colour pictures are stored in fixed sizes, and one must be selected before a glyph can be
  // loaded.
  if (IsColored()) FT_Select_Size(opened, 0);
}

bool Typeface::IsColored() const { return FT_HAS_COLOR(face_.get()); }

Typeface::Glyph Typeface::FindWithFallback(char32_t code) const {
  if (const Glyph own = Find(code); own.index != 0) return own;
  const Glyph plain = Default().Find(code);
  // Control characters stop here, without a search of the emoji font. If no font has the
  // character, the default's index 0 is returned, which the layout reports as missing.
  if (plain.index != 0 || code < ' ') return plain;
  const Glyph emoji = Emoji().Find(code);
  return emoji.index != 0 ? emoji : plain;
}

Typeface::Glyph Typeface::Find(char32_t code) const {
  // Characters not found are remembered too, with index 0, so each is looked up once per face.
  const auto [entry, is_new] = glyphs_.try_emplace(code);
  Glyph& glyph = entry->second;
  if (!is_new) return glyph;

  glyph = {this, FT_Get_Char_Index(face_.get(), code), kEmojiWidth};
  // Unscaled loading gives the advance in font units, whatever size was set last: 1024 of 2048
  // units is 0.5 em. Coloured faces, and glyphs that fail to load, keep the width set above.
  if (!IsColored() && FT_Load_Glyph(face_.get(), glyph.index, FT_LOAD_NO_SCALE) == 0) {
    glyph.advance = static_cast<float>(face_->glyph->advance.x) / face_->units_per_EM;
  }
  return glyph;
}

Typeface::Picture Typeface::Draw(unsigned index, int size, bool bold, float outline) const {
  if (IsColored()) return DrawColored(index, size);

  FT_Set_Pixel_Sizes(face_.get(), 0, size);
  // Stored bitmaps are refused because thickening and widening need an outline.
  if (FT_Load_Glyph(face_.get(), index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
  if (bold) {
    // Size 40 grows by 40 * 0.035 * 64 = 89.6, rounded to 90 units or about 1.4 pixels across, and
    // half that upwards.
    const FT_Pos growth = std::lround(static_cast<float>(size) * kBoldGrowth * kUnitsPerPixel);
    FT_Outline_EmboldenXY(&face_->glyph->outline, growth, growth / 2);
  }
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face_->glyph, &glyph) != 0) return {};
  if (outline > 0) Widen(glyph, outline);

  Picture picture;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    picture.bitmap = ToBitmap(drawn->bitmap);
    // `top` is the height of the first row above the baseline, so taking off the bitmap's height
    // gives the lower left corner: 20 - 26 = -6.
    picture.offset = Vec2(drawn->left, drawn->top - picture.bitmap.Height());
  }
  // Rendering swaps in the bitmap glyph and frees the old one only on success, so this frees
  // whichever is left.
  FT_Done_Glyph(glyph);
  return picture;
}

Typeface::Picture Typeface::DrawColored(unsigned index, int size) const {
  // A picture without width also ends here, as the height below is divided by it.
  if (FT_Load_Glyph(face_.get(), index, FT_LOAD_COLOR) != 0 || face_->glyph->bitmap.width == 0) return {};
  const Bitmap stored = ToBitmap(face_->glyph->bitmap);
  const int width = static_cast<int>(std::lround(static_cast<float>(size) * kEmojiWidth));
  // Keeps the stored proportions: at size 100 the width is 120, and a stored picture of 100 by 90
  // becomes 108 high.
  const int height = std::max(1, width * stored.Height() / stored.Width());
  return {stored.Resized(width, height), {0, -std::round(static_cast<float>(size) * kEmojiDescent)}};
}

}  // namespace engine::ui
