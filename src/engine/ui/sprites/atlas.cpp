#include "engine/ui/sprites/atlas.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/content/content.h"
#include "engine/render/texture.h"
#include "engine/ui/projection.h"

namespace engine::ui {
namespace {

constexpr int kPageWidth = 2048;
/// The driver fills a whole page however little of it is used, and a page as high as it is wide takes 16 MiB, where
/// most interfaces fill a few hundred rows. So pages begin low, and are made higher when an interface needs more.
constexpr int kFirstPageHeight = 256;
constexpr size_t kMaxPages = 3;
/// Shelves are made in steps of this many pixels, so that pictures of nearly one height share them.
constexpr int kShelfStep = 16;
/// A picture gets a new shelf rather than one that is more than this many times as high.
constexpr int kMaxShelfWaste = 2;

/// One texture, filled shelf by shelf.
class Page {
 public:
  explicit Page(int height) : texture_(Texture::Blank(kPageWidth, height)), height_(height) {}

  const Ref<Texture>& GetTexture() const { return texture_; }
  int Height() const { return height_; }
  int UsedHeight() const { return used_height_; }

  /// The upper left corner of free room for a picture.
  std::optional<glm::ivec2> Reserve(int width, int height) {
    Shelf* shelf = LowestShelfFor(width, height);
    const int new_height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const bool wasteful = !shelf || shelf->height > kMaxShelfWaste * new_height;
    if (wasteful && used_height_ + new_height <= height_) {
      shelf = &shelves_.emplace_back(Shelf{.top = used_height_, .height = new_height});
      used_height_ += new_height;
    }
    if (!shelf) return std::nullopt;
    shelf->used_width += width;
    return glm::ivec2(shelf->used_width - width, shelf->top);
  }

  void Clear() {
    shelves_.clear();
    used_height_ = 0;
  }

  bool IsEmpty() const { return used_height_ == 0; }

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used_width = 0;
  };

  Shelf* LowestShelfFor(int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_) {
      const bool fits = shelf.height >= height && shelf.used_width + width <= kPageWidth;
      if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    return lowest;
  }

  Ref<Texture> texture_;
  int height_;
  std::vector<Shelf> shelves_;
  int used_height_ = 0;
};

struct KeyHash {
  size_t operator()(const Atlas::Key& key) const { return std::hash<const void*>()(key.source) * 31 + key.variant; }
};

std::vector<Page> pages;
/// Of pages made from now on.
int page_height = kFirstPageHeight;
std::unordered_map<Atlas::Key, Atlas::Region, KeyHash> regions;

/// Keeps the proportions.
Bitmap ShrunkToPage(const Bitmap& bitmap) {
  const float share = (kPageWidth - 2) / std::max(bitmap.Size().x, bitmap.Size().y);
  if (share >= 1) return bitmap;
  const glm::ivec2 size(glm::max(bitmap.Size() * share, 1.0F));
  return bitmap.Resized(size.x, size.y);
}

/// From a block of pixels, counted from the top left, to the shares of the picture where filtering reaches them:
/// `reach` is half a pixel outwards for ink, which filtering spreads, and half a pixel inwards for opaque pixels,
/// which it mixes with their neighbours. Pixels on the rim repeat outwards, so a block that touches it reaches on.
engine::Rect SharesOf(const engine::Rect& pixels, Vec2 size, float reach) {
  if (!HasExtent(pixels)) return {Vec2(0), Vec2(0)};
  Vec2 low = (pixels.min - reach) / size;
  Vec2 high = (pixels.max + reach) / size;
  for (const int axis : {0, 1}) {
    if (pixels.min[axis] <= 0) low[axis] = 0;
    if (pixels.max[axis] >= size[axis]) high[axis] = 1;
  }
  return {Vec2(low.x, 1 - high.y), Vec2(high.x, 1 - low.y)};
}

Atlas::Region Store(const Bitmap& bitmap) {
  const Bitmap shrunk = ShrunkToPage(bitmap);
  const Bitmap padded = shrunk.Padded();
  for (size_t index = 0;; ++index) {
    if (index == pages.size()) {
      // Until the next picture, the interface is on several pages, which takes more draw calls; a picture higher than
      // the pages gets one of its own.
      if (!pages.empty()) page_height = std::min(2 * page_height, kPageWidth);
      const auto fitting = static_cast<int>(std::bit_ceil(static_cast<unsigned>(padded.Height())));
      pages.emplace_back(std::min(std::max(page_height, fitting), kPageWidth));
    }
    Page& page = pages[index];
    const std::optional<glm::ivec2> corner = page.Reserve(padded.Width(), padded.Height());
    if (!corner) continue;
    const Ref<Texture>& texture = page.GetTexture();
    texture->Update(corner->x, corner->y, padded.Width(), padded.Height(), std::as_bytes(padded.Pixels()));
    const Vec2 page_size(kPageWidth, page.Height());
    const Vec2 first = (Vec2(*corner) + 1.0F) / page_size;
    const Vec2 last = (Vec2(*corner) + padded.Size() - 1.0F) / page_size;
    return {.texture = texture,
            .lower_left = {first.x, last.y},
            .upper_right = {last.x, first.y},
            .size = bitmap.Size(),
            .ink = SharesOf(shrunk.Ink(), shrunk.Size(), 0.5F),
            .opaque = SharesOf(shrunk.LargestOpaqueBlock(), shrunk.Size(), -0.5F)};
  }
}

}  // namespace

const Atlas::Region* Atlas::Find(const Key& key) {
  const auto found = regions.find(key);
  return found == regions.end() ? nullptr : &found->second;
}

const Atlas::Region& Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 offset) {
  Region& region = regions[key] = Store(bitmap);
  region.offset = offset;
  return region;
}

const Atlas::Region& Atlas::White() {
  const Region* const white = Find({});
  return white ? *white : Add({}, Bitmap(1, 1, Bitmap::Pixel(255)));
}

void Atlas::BeginPicture() {
  if (pages.size() > 1 && pages.front().Height() < kPageWidth) {
    // An interface that has outgrown its page starts afresh on one high enough for all that it drew.
    int rows = 0;
    for (const Page& page : pages) {
      rows += page.UsedHeight();
      Content::Release(page.GetTexture());
    }
    const auto fitting = static_cast<int>(std::bit_ceil(static_cast<unsigned>(rows + rows / 4)));
    page_height = std::min(std::max(page_height, fitting), kPageWidth);
    regions.clear();
    pages.clear();
    return;
  }
  // The pages keep no copy of their pictures, and lose them with the context.
  const bool lost = std::ranges::any_of(pages, [](const Page& page) { return page.GetTexture()->IsLost(); });
  if (!lost && (pages.size() <= kMaxPages || pages[kMaxPages].IsEmpty())) return;
  regions.clear();
  for (Page& page : pages) page.Clear();
}

}  // namespace engine::ui
