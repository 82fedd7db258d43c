#pragma once

#include <span>

#include "engine/math/math.h"

namespace engine::animation {

inline constexpr size_t kMaxBlendPoints = 16;

/// Shares a total weight of 1 among `points` by their nearness to `at`. A point has all of it at its own place;
/// points on a line blend linearly between neighbours; beyond the outermost point nothing changes any more.
void BlendWeights(std::span<const Vec2> points, Vec2 at, std::span<float> weights);

}  // namespace engine::animation
