#include "engine/ui/sprites/atlas.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace engine::ui {
namespace {

constexpr int kPageSize = 2048;
constexpr size_t kMaxPages = 3;
/// Shelves are made in steps of this many pixels, so that pictures of nearly one height share them.
constexpr int kShelfStep = 8;

/// One texture, filled shelf by shelf.
class Page {
 public:
  const Ref<Texture>& GetTexture() const { return texture_; }

  /// The upper left corner of free room for a picture.
  std::optional<glm::ivec2> Reserve(int width, int height) {
    const int shelf_height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = shelves_.find(shelf_height);
    if (shelf == shelves_.end() || shelf->second.x + width > kPageSize) {
      if (used_height_ + shelf_height > kPageSize) return std::nullopt;
      shelf = shelves_.insert_or_assign(shelf_height, glm::ivec2(0, used_height_)).first;
      used_height_ += shelf_height;
    }
    const glm::ivec2 corner = shelf->second;
    shelf->second.x += width;
    return corner;
  }

  void Clear() {
    shelves_.clear();
    used_height_ = 0;
  }

  bool IsEmpty() const { return used_height_ == 0; }

 private:
  Ref<Texture> texture_ = Texture::Blank(kPageSize, kPageSize);
  std::unordered_map<int, glm::ivec2> shelves_;  ///< The free corner of the newest shelf of each height.
  int used_height_ = 0;
};

struct KeyHash {
  size_t operator()(const Atlas::Key& key) const { return std::hash<const void*>()(key.source) * 31 + key.variant; }
};

std::vector<Page> pages;
std::unordered_map<Atlas::Key, Atlas::Region, KeyHash> regions;

/// Keeps the proportions.
Bitmap ShrunkToPage(const Bitmap& bitmap) {
  const float share = (kPageSize - 2) / std::max(bitmap.Size().x, bitmap.Size().y);
  if (share >= 1) return bitmap;
  const glm::ivec2 size(glm::max(bitmap.Size() * share, 1.0F));
  return bitmap.Resized(size.x, size.y);
}

Atlas::Region Store(const Bitmap& bitmap) {
  const Bitmap padded = ShrunkToPage(bitmap).Padded();
  for (size_t index = 0;; ++index) {
    if (index == pages.size()) pages.emplace_back();
    const std::optional<glm::ivec2> corner = pages[index].Reserve(padded.Width(), padded.Height());
    if (!corner) continue;
    const Ref<Texture>& texture = pages[index].GetTexture();
    texture->Update(corner->x, corner->y, padded.Width(), padded.Height(), std::as_bytes(padded.Pixels()));
    const Vec2 first = (Vec2(*corner) + 1.0F) / Vec2(kPageSize);
    const Vec2 last = (Vec2(*corner) + padded.Size() - 1.0F) / Vec2(kPageSize);
    return {texture, {first.x, last.y}, {last.x, first.y}, bitmap.Size()};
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
  if (pages.size() <= kMaxPages || pages[kMaxPages].IsEmpty()) return;
  regions.clear();
  for (Page& page : pages) page.Clear();
}

}  // namespace engine::ui
