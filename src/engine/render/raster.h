#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A colour in one byte a channel, as pixels and vertices hold it.
struct PackedColor {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  bool operator==(const PackedColor&) const = default;
};

/// Clamps each channel to 0..1 and rounds it to a byte.
PackedColor Pack(const Color& color);
Color Unpack(PackedColor color);

/// Pixels in memory. As files hold them, they are sRGB with straight alpha, top row first.
class Raster {
 public:
  Raster() = default;
  Raster(int width, int height, PackedColor fill = {0, 0, 0, 0});

  /// Throws `Error` if the file is missing or is no PNG.
  static Raster LoadPng(const std::filesystem::path& file);
  /// Creates missing folders. Throws `Error` if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  PackedColor& At(int x, int y) { return pixels_[y * width_ + x]; }
  const PackedColor& At(int x, int y) const { return pixels_[y * width_ + x]; }
  PackedColor* Pixels() { return pixels_.data(); }
  const PackedColor* Pixels() const { return pixels_.data(); }

  /// Overwrites a rectangle with `patch`, four bytes a pixel. Throws `Error` if it does not fit.
  void Paste(int x, int y, int patch_width, int patch_height, std::span<const std::byte> patch);
  void FlipVertically();
  /// Half as wide and half as high, rounded down but at least 1, each pixel the mean of those that it covers.
  Raster HalfSize() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<PackedColor> pixels_;
};

}  // namespace engine
