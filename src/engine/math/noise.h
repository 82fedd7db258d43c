#pragma once

namespace engine {

/// Smooth gradient noise in 0..1, with features about one unit apart.
float PerlinNoise(float x, float y);

}  // namespace engine
