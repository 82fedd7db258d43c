/*
 * Paints a repeating noise image on the processor and uploads it twice, whole with smaller levels
 * and as its red channel alone. Hashed lattice values are tabulated first, then blended into soft
 * patches or looked up by nearest scattered point, and packed into one colour per pixel. Every
 * lattice wraps at its own period, which spans the image exactly, so opposite edges meet.
 */
#include "engine/render/gl/noise_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <glm/glm.hpp>
#include <limits>
#include <thread>
#include <vector>

#include "engine/core/parallel.h"
#include "engine/render/gl/program.h"
#include "engine/render/raster.h"

namespace engine::gl {
namespace {

constexpr int kSize = 512;
constexpr int kFacetsASide = 40;

/// In 0..1, for a point of a lattice that repeats every `period` cells.
float LatticeValue(glm::ivec2 cell, int period, std::uint32_t seed) {
  const glm::uvec2 wrapped((cell + period) % period);
  // The period is hashed along with the seed, so the four patch lattices differ although all have
  // seed 0.
  std::uint32_t bits = wrapped.x * 0x9E3779B1u + wrapped.y * 0x85EBCA77u + (seed + period) * 0xC2B2AE3Du;
  bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
  bits = (bits ^ (bits >> 13)) * 0x297A2D39u;
  // The 24 bits kept fit a float exactly, so the largest value is just below 1 and never rounds up
  // to it.
  return static_cast<float>(bits >> 8) / (1 << 24);
}

/// The values of one lattice, worked out once rather than for every pixel.
class Lattice {
 public:
  Lattice(int period, std::uint32_t seed) : period_(period), values_(static_cast<std::size_t>(period) * period) {
    for (int y = 0; y < period; ++y) {
      for (int x = 0; x < period; ++x) values_[y * period + x] = LatticeValue({x, y}, period, seed);
    }
  }

  int Period() const { return period_; }
  float At(glm::ivec2 cell) const {
    // The remainder of a negative number is negative in C++, hence the added period: with 40
    // cells, -1 becomes 39 and 40 becomes 0. Cells below -period would still index out of range.
    const glm::ivec2 wrapped = (cell + period_) % period_;
    return values_[wrapped.y * period_ + wrapped.x];
  }

 private:
  int period_;
  std::vector<float> values_;
};

float Patches(glm::vec2 uv, const Lattice& lattice) {
  const glm::vec2 at = uv * static_cast<float>(lattice.Period());
  // Truncation rounds down only because uv is never negative. In the last column, uv 511/512 over
  // 4 cells gives 3.99, so cell 3 blends towards corner 4, which wraps to 0.
  const glm::ivec2 cell(at);
  // The eased weight is flat at both ends, so no crease shows along the cell borders.
  const glm::vec2 blend = glm::smoothstep(0.0F, 1.0F, glm::fract(at));
  const auto corner = [&](int x, int y) { return lattice.At(cell + glm::ivec2(x, y)); };
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x), glm::mix(corner(0, 1), corner(1, 1), blend.x),
                  blend.y);
}

struct Lattices {
  std::array<Lattice, 4> patches{{{4, 0}, {9, 0}, {19, 0}, {43, 0}}};
  Lattice facet_x{kFacetsASide, 1};
  Lattice facet_y{kFacetsASide, 2};
  Lattice facet_value{kFacetsASide, 3};
  Lattice green{12, 4};
  Lattice blue{9, 5};
};

/// One value over all that is nearest to the same scattered point.
float Facets(glm::vec2 uv, const Lattices& lattices) {
  const glm::vec2 at = uv * static_cast<float>(kFacetsASide);
  float nearest_distance = std::numeric_limits<float>::max();
  glm::ivec2 nearest(0);
  for (int neighbour = 0; neighbour < 9; ++neighbour) {
    // Counts through the 3 by 3 cells around the point: neighbour 5 is offset (1, 0).
    const glm::ivec2 cell = glm::ivec2(at) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
    const glm::vec2 scatter(lattices.facet_x.At(cell), lattices.facet_y.At(cell));
    // The cell stays unwrapped here, so a point across the image's edge is measured as next door.
    // Only the lookups wrap.
    const float distance = glm::distance(glm::vec2(cell) + scatter, at);
    if (distance >= nearest_distance) continue;
    nearest_distance = distance;
    nearest = cell;
  }
  return lattices.facet_value.At(nearest);
}

PackedColor NoiseAt(glm::vec2 uv, const Lattices& lattices) {
  const auto& [coarse, middle, fine, finest] = lattices.patches;
  // The weights add up to 1, which keeps the sum in 0..1.
  const float patches = 0.5F * Patches(uv, coarse) + 0.28F * Patches(uv, middle) + 0.15F * Patches(uv, fine) +
                        0.07F * Patches(uv, finest);
  return Pack({patches, Facets(uv, lattices), Patches(uv, lattices.green), Patches(uv, lattices.blue)});
}

Raster PaintNoise() {
  const Lattices lattices;
  Raster noise(kSize, kSize);
  // Each call writes only its own row and the lattices are only read, so rows need no lock.
  ParallelFor(kSize, [&](std::size_t y) {
    for (int x = 0; x < kSize; ++x) {
      // Dividing by the size, not by the size less one, leaves the last pixel one step short of
      // the repeat, so no column is doubled.
      noise.At(x, static_cast<int>(y)) = NoiseAt(glm::vec2(x, y) / static_cast<float>(kSize), lattices);
    }
  });
  return noise;
}

}  // namespace

NoiseTextures CreateNoiseTextures() {
  const Raster noise = PaintNoise();
  NoiseTextures textures;
  BindTexture(TextureUnit::kNoise, textures.pattern);
  UploadImage(noise, true);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

  // A software driver filters one channel much faster than four.
  std::vector<std::uint8_t> patches(static_cast<std::size_t>(kSize) * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) patches[static_cast<std::size_t>(y) * kSize + x] = noise.At(x, y).r;
  }
  BindTexture(TextureUnit::kClouds, textures.clouds);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, patches.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The default filter expects smaller levels; with level 0 alone the texture would be incomplete
  // and read as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  return textures;
}

}  // namespace engine::gl
