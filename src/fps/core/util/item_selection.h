#pragma once

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/reflect/enum_info.h"

namespace Brackfell {

namespace ItemSelection {

enum class Method { Random, RandomExcludeLast, Sequence };
ENGINE_ENUM(Method, Random, RandomExcludeLast, Sequence);

/// Chooses an element, or an empty value from none, and notes its index in `last`. `RandomExcludeLast` reorders
/// `array`.
template <class T>
T Select(std::vector<T>& array, int& last, Method method = Method::Random) {
  const int count = static_cast<int>(array.size());
  if (count == 0) return T();
  if (method == Method::Random) {
    last = engine::Random::Range(0, count);
  } else if (method == Method::Sequence) {
    last = ((last + 1) % count + count) % count;
  } else if (count == 1) {
    last = 0;
  } else {
    std::swap(array.front(), array[engine::ClampInt(last, 0, count - 1)]);
    last = engine::Random::Range(1, count);
  }
  return array[last];
}

}  // namespace ItemSelection

namespace ProbabilityUtils {

/// An index, each as likely as its share of the weights; -1 if there are none.
inline int RandomChoiceFollowingDistribution(std::vector<float> weights) {
  if (weights.empty()) return -1;
  std::partial_sum(weights.begin(), weights.end(), weights.begin());
  const float drawn = engine::Random::Range(0.0F, weights.back());
  return static_cast<int>(std::ranges::lower_bound(weights, drawn) - weights.begin());
}

}  // namespace ProbabilityUtils

}  // namespace Brackfell
