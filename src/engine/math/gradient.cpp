/*
 * Finds the two keys around a time and blends their colours; nothing here sorts the keys, so they
 * must already be in rising order for the binary search to work.
 */
#include "engine/math/gradient.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace engine {

void Gradient::Key::Describe(Type<Key>& type) {
  type.Field("time", &Key::time);
  type.Field("color", &Key::color);
}

void Gradient::Describe(Type<Gradient>& type) { type.Field("keys", &Gradient::keys); }

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return keys.front().color;
  if (to == keys.end()) return keys.back().color;
  const Key& from = *(to - 1);
  return Lerp(from.color, to->color, InverseLerp(from.time, to->time, time));
}

}  // namespace engine
