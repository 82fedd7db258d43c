/*
 * Builds shader programs from sources embedded in the binary, and binds and fills the textures
 * they sample. Building a program compiles both stages, links them and ties each sampler to its
 * unit once, using the same enumeration by which textures are bound later.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

#include "engine/core/log.h"

namespace engine::gl {
namespace {

std::string_view SourceOf(std::string_view shader) {
  static const std::map<std::string_view, std::string_view> kSources = {
#include "embedded_shaders.inc"
  };
  // An unknown name throws `std::out_of_range`, not `Error`.
  return kSources.at(shader);
}

void Attach(GLuint program, GLenum stage, std::string_view name, const std::string& defines) {
  // The version must come first, and the defines precede both sources so that either can test
  // them. Nothing separates them from what follows, so they must end in a line break. Restarting
  // the line count makes the compiler's messages match the named shader's own lines.
  const std::string source =
      fmt::format("#version 300 es\n{}{}\n#line 1\n{}", defines, SourceOf("view.glsl"), SourceOf(name));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on while attached.

  // Still attached, the shader can be queried after its deletion, and the throw below has nothing
  // to release.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 2048> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw Error(fmt::format("the shader {} does not compile: {}", name, log.data()));
}

void Link(GLuint program, std::string_view name) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 2048> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw Error(fmt::format("the shader {} does not link: {}", name, log.data()));
}

}  // namespace

void BindTexture(TextureUnit unit, const Resource& texture) {
  // The unit stays active, so uploads and parameters that follow act on this texture.
  glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
  glBindTexture(GL_TEXTURE_2D, texture.Id());
}

void UploadImage(const Raster& image, bool mipmaps) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels());
  if (!mipmaps) return;
  Raster level = image;
  // Runs until both sides are one pixel, as a missing level would leave the texture incomplete for
  // mipmapped filters. A 512-pixel square gets levels 1 to 9.
  for (int index = 1; level.Width() > 1 || level.Height() > 1; ++index) {
    level = level.HalfSize();
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.Pixels());
  }
}

Program::Program(std::string_view vertex_shader, std::string_view fragment_shader, const std::string& defines) {
  Attach(handle_.Id(), GL_VERTEX_SHADER, vertex_shader, defines);
  Attach(handle_.Id(), GL_FRAGMENT_SHADER, fragment_shader, defines);
  Link(handle_.Id(), fragment_shader);
  // `glUniform1i` writes to the program in use, so this must precede the samplers. Their units are
  // kept with the program.
  Use();
  glUniform1i(Uniform("u_texture"), static_cast<int>(TextureUnit::kMain));
  glUniform1i(Uniform("u_shadow_map"), static_cast<int>(TextureUnit::kShadowMap));
  glUniform1i(Uniform("u_noise"), static_cast<int>(TextureUnit::kNoise));
  glUniform1i(Uniform("u_depth"), static_cast<int>(TextureUnit::kDepth));
  glUniform1i(Uniform("u_clouds_noise"), static_cast<int>(TextureUnit::kClouds));
}

void Program::Use() const { glUseProgram(handle_.Id()); }

int Program::Uniform(std::string_view name) {
  // The map keeps the view, not a copy, so the characters must outlive the program. A location of
  // -1 is remembered too, and not asked for again.
  const auto [entry, is_new] = uniforms_.try_emplace(name);
  if (is_new) entry->second = glGetUniformLocation(handle_.Id(), std::string(name).c_str());
  return entry->second;
}

}  // namespace engine::gl
