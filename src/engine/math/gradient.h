#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/reflect/describable.h"

namespace engine {

/// A colour that changes along a number. Authored as `{keys: [[0, red], [1, green]]}`; with no keys it is white.
struct Gradient {
  struct Key {
    float time = 0;
    Color color;

    static void Describe(Type<Key>& type);
  };

  std::vector<Key> keys;  ///< By rising time.

  static void Describe(Type<Gradient>& type);

  /// Outside its keys it keeps the end colours.
  Color Evaluate(float time) const;
};

}  // namespace engine
