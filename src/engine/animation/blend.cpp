#include "engine/animation/blend.h"

#include <algorithm>

namespace engine::animation {

void BlendWeights(std::span<const Vec2> points, Vec2 at, std::span<float> weights) {
  // Each point's influence falls off towards every other point; the steepest fall counts.
  float total = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    float weight = 1;
    for (const Vec2& other : points) {
      const Vec2 span = other - points[i];
      const float length_squared = glm::dot(span, span);
      if (length_squared > 0) weight = std::min(weight, 1 - glm::dot(at - points[i], span) / length_squared);
    }
    weights[i] = std::max(weight, 0.0F);
    total += weights[i];
  }
  // The nearest point always keeps at least a half, so the total is never 0.
  for (size_t i = 0; i < points.size(); ++i) weights[i] /= total;
}

}  // namespace engine::animation
