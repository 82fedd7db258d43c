/*
 * Describes a loot row and draws its chance; the quantity plays no part in the draw.
 */
#include "data/assets/loot_data.h"

#include "data/items/item_data.h"
#include "engine/math/random.h"
#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(LootData);

void LootData::Describe(Type<LootData>& type) {
  type.Field("item", &LootData::item);
  type.Field("quantity", &LootData::quantity);
  type.Field("probability", &LootData::probability);
}

// With a probability of 0.25, a draw of 0.25 still drops and 0.3 does not. A row without an item
// never drops.
bool LootData::Roll() const { return Random::Value() <= probability && item; }

}  // namespace Thornvale
