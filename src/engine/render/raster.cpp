/*
 * Holds a picture as rows of packed pixels without gaps, and loads, saves, patches, flips and
 * halves it. Loading goes through Paste, so decoded pixels pass the same size check as any patch.
 * Failures to read, write or fit are thrown as an Error.
 */
#include "engine/render/raster.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

// Serves both as the bytes in a pixel and as the channel count for stb, so PackedColor must stay
// one byte per channel without padding.
constexpr int kChannels = sizeof(PackedColor);

// Never negative, so that adding a half and truncating rounds to the nearest.
std::uint8_t ToByte(float channel) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
}

}  // namespace

// Channels outside 0 to 1 are clamped, and 0.5 becomes 128.
PackedColor Pack(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Unpack(PackedColor color) { return {color.r / 255.0F, color.g / 255.0F, color.b / 255.0F, color.a / 255.0F}; }

Raster::Raster(int width, int height, PackedColor fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Raster Raster::LoadPng(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  // Asks for kChannels whatever the file holds. The pointer frees the pixels even if a later line
  // throws.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load(file.c_str(), &width, &height, nullptr, kChannels), &stbi_image_free);
  if (!decoded) throw Error(fmt::format("cannot read the picture {}: {}", file.string(), stbi_failure_reason()));
  Raster raster(width, height);
  raster.Paste(0, 0, width, height, std::as_bytes(std::span(decoded.get(), raster.pixels_.size() * kChannels)));
  return raster;
}

void Raster::SavePng(const std::filesystem::path& file) const {
  std::error_code ignored;  // A folder that cannot be made shows in the write.
  std::filesystem::create_directories(file.parent_path(), ignored);
  if (stbi_write_png(file.c_str(), width_, height_, kChannels, pixels_.data(), width_ * kChannels) == 0) {
    throw Error(fmt::format("cannot write the picture {}", file.string()));
  }
}

void Raster::Paste(int x, int y, int patch_width, int patch_height, std::span<const std::byte> patch) {
  const std::size_t row_bytes = static_cast<std::size_t>(patch_width) * kChannels;
  // A patch that sticks out is refused, not clipped, and this is checked before any pixel changes.
  const bool inside = x >= 0 && y >= 0 && x + patch_width <= width_ && y + patch_height <= height_;
  if (!inside || patch.size() != row_bytes * patch_height) throw Error("the patch does not fit the picture");
  for (int row = 0; row < patch_height; ++row) {
    // Copied by rows, as the picture may be wider than the patch.
    std::memcpy(static_cast<void*>(&At(x, y + row)), patch.data() + row * row_bytes, row_bytes);
  }
}

void Raster::FlipVertically() {
  // Stops at the middle: of 5 rows, 0 and 4 swap, 1 and 3 swap, and 2 stays.
  for (int row = 0; row < height_ / 2; ++row) {
    std::swap_ranges(&At(0, row), &At(0, row) + width_, &At(0, height_ - 1 - row));
  }
}

Raster Raster::HalfSize() const {
  // An odd last row or column is left out, so a width of 5 becomes 2. A side never shrinks below
  // 1.
  Raster half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
  // Adding 2 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4 = 2. The sum is an int, so four bytes
  // cannot overflow it.
  const auto mean = [](auto... channels) { return static_cast<std::uint8_t>((channels + ... + 2) / 4); };
  for (int y = 0; y < half.height_; ++y) {
    const int top = std::min(2 * y, height_ - 1);
    const int bottom = std::min(2 * y + 1, height_ - 1);
    for (int x = 0; x < half.width_; ++x) {
      const int left = std::min(2 * x, width_ - 1);
      // The limit matters for a picture one pixel wide, where left and right are the same column.
      const int right = std::min(2 * x + 1, width_ - 1);
      const PackedColor a = At(left, top), b = At(right, top), c = At(left, bottom), d = At(right, bottom);
      half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                       mean(a.a, b.a, c.a, d.a)};
    }
  }
  return half;
}

}  // namespace engine
