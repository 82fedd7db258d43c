#include "engine/render/gl/noise_texture.h"

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <limits>

#include "engine/render/gl/program.h"
#include "engine/render/raster.h"

namespace engine::gl {
namespace {

constexpr int kSize = 512;
constexpr int kFacetsASide = 40;

/// In 0..1, for a point of a lattice that repeats every `period` cells.
float LatticeValue(glm::ivec2 cell, int period, std::uint32_t seed) {
  const glm::uvec2 wrapped((cell + period) % period);
  std::uint32_t bits = wrapped.x * 0x9E3779B1u + wrapped.y * 0x85EBCA77u + (seed + period) * 0xC2B2AE3Du;
  bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
  bits = (bits ^ (bits >> 13)) * 0x297A2D39u;
  return static_cast<float>(bits >> 8) / (1 << 24);
}

float Patches(glm::vec2 uv, int period, std::uint32_t seed) {
  const glm::vec2 at = uv * static_cast<float>(period);
  const glm::ivec2 cell(at);
  const glm::vec2 blend = glm::smoothstep(0.0F, 1.0F, glm::fract(at));
  const auto corner = [&](int x, int y) { return LatticeValue(cell + glm::ivec2(x, y), period, seed); };
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x), glm::mix(corner(0, 1), corner(1, 1), blend.x),
                  blend.y);
}

/// One value over all that is nearest to the same scattered point.
float Facets(glm::vec2 uv) {
  const glm::vec2 at = uv * static_cast<float>(kFacetsASide);
  float nearest_distance = std::numeric_limits<float>::max();
  glm::ivec2 nearest(0);
  for (int neighbour = 0; neighbour < 9; ++neighbour) {
    const glm::ivec2 cell = glm::ivec2(at) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
    const glm::vec2 scatter(LatticeValue(cell, kFacetsASide, 1), LatticeValue(cell, kFacetsASide, 2));
    const float distance = glm::distance(glm::vec2(cell) + scatter, at);
    if (distance >= nearest_distance) continue;
    nearest_distance = distance;
    nearest = cell;
  }
  return LatticeValue(nearest, kFacetsASide, 3);
}

PackedColor NoiseAt(glm::vec2 uv) {
  const float patches =
      0.5F * Patches(uv, 4, 0) + 0.28F * Patches(uv, 9, 0) + 0.15F * Patches(uv, 19, 0) + 0.07F * Patches(uv, 43, 0);
  return Pack({patches, Facets(uv), Patches(uv, 12, 4), Patches(uv, 9, 5)});
}

}  // namespace

Resource CreateNoiseTexture() {
  Raster noise(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) noise.At(x, y) = NoiseAt(glm::vec2(x, y) / static_cast<float>(kSize));
  }
  Resource texture(Kind::kTexture);
  BindTexture(TextureUnit::kNoise, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, noise.Pixels());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  return texture;
}

}  // namespace engine::gl
