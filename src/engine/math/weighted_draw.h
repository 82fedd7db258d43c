#pragma once

#include <vector>

#include "engine/math/random.h"

namespace engine {

/// Draws one entry with a chance in proportion to its weight, using exactly one random number. Null when the draw falls
/// on none: there are no entries, all weigh nothing, or it is the very total.
template <class Entry, class Weigh>
const Entry* DrawWeighted(const std::vector<Entry>& entries, Weigh weight_of) {
  float total = 0;
  for (const Entry& entry : entries) total += weight_of(entry);
  float draw = Random::Range(0.0F, total);
  for (const Entry& entry : entries) {
    if (draw < weight_of(entry)) return &entry;
    draw -= weight_of(entry);
  }
  return nullptr;
}

}  // namespace engine
