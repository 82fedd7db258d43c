#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of layers, one bit each. Content writes it as a list of layer numbers, `all` or `none`.
struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  /// From bits, as in `1 << 9`. For layer numbers see `Of`.
  constexpr LayerMask(uint32_t value) : bits(value) {}

  template <class... Layers>
  static constexpr LayerMask Of(Layers... layers) {
    return (0U | ... | (1U << layers));
  }

  constexpr bool Contains(int layer) const { return ((bits >> layer) & 1U) != 0; }
  constexpr LayerMask operator~() const { return ~bits; }
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return a.bits | b.bits; }
  friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return a.bits & b.bits; }
  bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers = ~0U;

}  // namespace engine
