#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl/resource.h"
#include "engine/render/raster.h"

namespace engine::gl {

/// The texture unit of each sampler that the shaders name.
enum class TextureUnit { kMain, kShadowMap, kNoise, kDepth, kClouds };

void BindTexture(TextureUnit unit, const Resource& texture);
/// Gives the bound texture `image` and, with `mipmaps`, every smaller level down to one pixel. Those are worked out
/// here, since a software driver would first build a program of its own to do it.
void UploadImage(const Raster& image, bool mipmaps);

/// A linked pair of the shaders in `render/shaders/`.
class Program {
 public:
  /// `defines` is put before both. Throws `Error` with the compiler's words if they do not build.
  Program(std::string_view vertex_shader, std::string_view fragment_shader, const std::string& defines);

  void Use() const;
  /// The location of a uniform named by a literal; -1, which OpenGL ignores, if this variant has none.
  int Uniform(std::string_view name);

 private:
  Resource handle_{Kind::kProgram};
  std::map<std::string_view, int> uniforms_;
};

}  // namespace engine::gl
