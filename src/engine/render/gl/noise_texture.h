#pragma once

#include "engine/render/gl/resource.h"

namespace engine::gl {

struct NoiseTextures {
  /// A seamless pattern for ground and water: soft patches in red, facets in green, ripples in blue and alpha.
  Resource pattern{Kind::kTexture};
  /// Its soft patches alone, for the clouds, without smaller copies: where clouds can be seen, the patches are never
  /// finer than the pixels.
  Resource clouds{Kind::kTexture};
};

/// Binds them to `TextureUnit::kNoise` and `TextureUnit::kClouds`.
NoiseTextures CreateNoiseTextures();

}  // namespace engine::gl
