/*
 * Rescales GLM's signed Perlin noise into 0..1 and clamps any overshoot.
 */
#include "engine/math/noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/math/math.h"

namespace engine {

float PerlinNoise(float x, float y) { return Clamp01(glm::perlin(Vec2(x, y)) * 0.5F + 0.5F); }

}  // namespace engine
