#pragma once

#include "data/assets/s_data.h"

namespace Thornvale {

class ItemData;

/// Loot that drops by chance.
class LootData : public SData {
 public:
  engine::Ref<ItemData> item;
  int quantity = 1;
  float probability = 1;

  static void Describe(engine::Type<LootData>& type);

  /// Draws whether the item drops this time.
  bool Roll() const;
};

}  // namespace Thornvale
