#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/gl/resource.h"
#include "engine/render/raster.h"

namespace engine {

/// A picture to draw with: a PNG file, one plain `color`, or pixels from code. uv (0, 0) is its bottom left.
class Texture : public Asset {
 public:
  Color color;  ///< Of a texture that has no file.

  static void Describe(Type<Texture>& type);

  /// `source` is premultiplied by alpha, bottom row first. The texture does not repeat, and lasts for the scene.
  static Ref<Texture> Create(Raster source);
  /// A texture to fill with `Update`, undefined where it has not been. It is always sampled at full size, as an atlas
  /// needs, and outlives the scene. It keeps no copy of what it is given once the driver has it, and so loses it with
  /// the context: see `IsLost`.
  static Ref<Texture> Blank(int width, int height);

  int Width() const { return blank_size_.x > 0 ? blank_size_.x : Pixels().Width(); }
  int Height() const { return blank_size_.y > 0 ? blank_size_.y : Pixels().Height(); }
  /// Premultiplied by alpha, bottom row first. A file is decoded on first use. A blank texture holds none.
  const Raster& Pixels() const;
  /// Overwrites a rectangle with four bytes a pixel, in the form of `Pixels`. Throws `Error` if it does not fit.
  void Update(int x, int y, int width, int height, std::span<const std::byte> patch);
  /// True where a blank texture has lost what it was given, with the context that held it, and has not been given
  /// anything since: what uses it has to fill it again.
  bool IsLost() const;

  /// For the renderer: binds the texture to the main unit, uploading what changed.
  void Bind() const;

 private:
  Raster Decode() const;
  void Allocate() const;

  /// A rectangle given to a blank texture, to be uploaded when it is next bound.
  struct Patch {
    glm::ivec4 place;  ///< x, y, width and height.
    std::vector<std::byte> pixels;
  };

  glm::ivec2 blank_size_{0};  ///< Of a blank texture.
  mutable std::vector<Patch> patches_;
  mutable bool driver_holds_patches_ = false;
  bool repeats_ = true;
  bool has_mipmaps_ = true;
  mutable std::optional<Raster> pixels_;
  mutable gl::Resource uploaded_;
  mutable int stale_rows_begin_ = 0;
  mutable int stale_rows_end_ = 0;
};

}  // namespace engine
