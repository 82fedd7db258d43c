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
  // An atlas of 2048 pixels a side would take 16 MiB here as well as in the driver, and is seldom filled.
  texture->pixels_.emplace(width, 0);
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
  decoded.FlipVertically();
  for (PackedColor& pixel : std::span(decoded.Pixels(), static_cast<size_t>(decoded.Width()) * decoded.Height())) {
    pixel = Premultiplied(Unpack(pixel));
  }
  return decoded;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::byte> patch) {
  if (!pixels_) pixels_ = Decode();
  if (const int rows = pixels_->Height(); y + height > rows && y + height <= Height()) {
    // A quarter more at a time, so that the rows are copied seldom.
    constexpr int kRowStep = 64;
    const int wanted = std::max(y + height, rows + rows / 4);
    pixels_->AddRows(std::min((wanted + kRowStep - 1) / kRowStep * kRowStep, Height()) - rows);
  }
  pixels_->Paste(x, y, width, height, patch);
  stale_rows_begin_ = stale_rows_begin_ < stale_rows_end_ ? std::min(stale_rows_begin_, y) : y;
  stale_rows_end_ = std::max(stale_rows_end_, y + height);
}

void Texture::Bind() const {
  if (!uploaded_) Allocate();
  gl::BindTexture(gl::TextureUnit::kMain, uploaded_);
  if (stale_rows_begin_ >= stale_rows_end_) return;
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
  stale_rows_end_ = Pixels().Height();
  uploaded_ = gl::Resource(gl::Kind::kTexture);
  gl::BindTexture(gl::TextureUnit::kMain, uploaded_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, has_mipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace engine
