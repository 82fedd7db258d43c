/*
 * Keeps pictures as premultiplied pixels and brings the driver's copy up to date when they are
 * bound. An ordinary texture pastes updates into its own raster and remembers which rows are
 * stale, while a blank one queues patches and drops them once uploaded. `Bind` allocates driver
 * storage if there is none, then sends what is pending.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/render/gl/program.h"
#include "engine/render/triangle_list.h"

namespace engine {

ENGINE_REGISTER(Texture);

void Texture::Describe(Type<Texture>& type) {
  type.Folder("textures", {".png"});
  type.Field("color", &Texture::color);
}

Ref<Texture> Texture::Create(Raster source) {
  const Ref<Texture> texture = Content::Create<Texture>();
  texture->pixels_ = std::move(source);
  texture->repeats_ = false;
  return texture;
}

Ref<Texture> Texture::Blank(int width, int height) {
  const Ref<Texture> texture = Content::Own(std::make_unique<Texture>(), Lifetime::kProcess).As<Texture>();
  // An atlas of 2048 pixels a side would take 16 MiB here as well as in the driver.
  texture->pixels_.emplace();
  texture->blank_size_ = {width, height};
  texture->repeats_ = false;
  texture->has_mipmaps_ = false;
  return texture;
}

const Raster& Texture::Pixels() const {
  if (!pixels_) pixels_ = Decode();
  return *pixels_;
}

Raster Texture::Decode() const {
  if (!File().ends_with(".png")) return Raster(1, 1, Premultiplied(color));
  Raster decoded = Raster::LoadPng(File());
  // PNG rows run from the top, but the texture's row 0 is its bottom.
  decoded.FlipVertically();
  for (PackedColor& pixel : std::span(decoded.Pixels(), static_cast<size_t>(decoded.Width()) * decoded.Height())) {
    // Half-transparent red, (255, 0, 0, 128), becomes (128, 0, 0, 128).
    pixel = Premultiplied(Unpack(pixel));
  }
  return decoded;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::byte> patch) {
  if (blank_size_.x > 0) {
    // Checked now, as a blank texture's patch does not reach the driver until `Bind`.
    const bool inside = x >= 0 && y >= 0 && x + width <= Width() && y + height <= Height();
    if (!inside || patch.size() != sizeof(PackedColor) * width * height) {
      throw Error("the patch does not fit the picture");
    }
    patches_.push_back({{x, y, width, height}, {patch.begin(), patch.end()}});
    return;
  }
  if (!pixels_) pixels_ = Decode();
  pixels_->Paste(x, y, width, height, patch);
  // An empty range takes the new rows as they are; otherwise it grows to span both. Rows 10..20
  // and then 30..40 give 10..40.
  stale_rows_begin_ = stale_rows_begin_ < stale_rows_end_ ? std::min(stale_rows_begin_, y) : y;
  stale_rows_end_ = std::max(stale_rows_end_, y + height);
}

// The flag outlasts the driver's texture until `Allocate` clears it, which tells a lost picture
// from one never filled.
bool Texture::IsLost() const { return driver_holds_patches_ && !uploaded_ && patches_.empty(); }

void Texture::Bind() const {
  if (!uploaded_) Allocate();
  gl::BindTexture(gl::TextureUnit::kMain, uploaded_);
  if (!patches_.empty()) {
    // Uploaded in the order given, so that the later of two overlapping patches wins.
    for (const Patch& patch : patches_) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, patch.place.x, patch.place.y, patch.place.z, patch.place.w, GL_RGBA,
                      GL_UNSIGNED_BYTE, patch.pixels.data());
    }
    patches_.clear();
    patches_.shrink_to_fit();
    driver_holds_patches_ = true;
  }
  if (stale_rows_begin_ >= stale_rows_end_) return;
  // The smaller levels derive from the whole picture, so a few rows alone would leave them out of
  // date.
  if (has_mipmaps_) {
    gl::UploadImage(Pixels(), true);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, stale_rows_begin_, Width(), stale_rows_end_ - stale_rows_begin_, GL_RGBA,
                    GL_UNSIGNED_BYTE, &Pixels().At(0, stale_rows_begin_));
  }
  stale_rows_begin_ = 0;
  stale_rows_end_ = 0;
}

void Texture::Allocate() const {
  stale_rows_begin_ = 0;
  // Marks every row stale, so `Bind` fills the new storage from the raster. A blank texture's
  // raster has no rows and adds nothing.
  stale_rows_end_ = Pixels().Height();
  driver_holds_patches_ = false;
  uploaded_ = gl::Resource(gl::Kind::kTexture);
  gl::BindTexture(gl::TextureUnit::kMain, uploaded_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, has_mipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace engine
