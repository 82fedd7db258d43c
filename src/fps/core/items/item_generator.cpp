/*
 * Draws an item definition and a count from an authored choice; the two draws are independent, and
 * an item that can't be found comes back as null.
 */
#include "fps/core/items/item_generator.h"

#include "engine/prelude.h"
#include "fps/core/items/item_database.h"
#include "fps/core/items/item_info.h"

using namespace engine;

namespace Brackfell::Items {

namespace {

constexpr int kLargestCount = 100;

}  // namespace

void ItemGenerator::Describe(Type<ItemGenerator>& type) {
  type.Field("GenerateMethod", &ItemGenerator::GenerateMethod);
  type.Field("Category", &ItemGenerator::Category);
  type.Field("Name", &ItemGenerator::Name);
  type.Field("CountRange", &ItemGenerator::CountRange);
}

Ref<ItemInfo> ItemGenerator::DrawItem() const {
  if (GenerateMethod == Method::Specific) return ItemDatabase::GetItemByName(Name);
  if (GenerateMethod == Method::RandomFromCategory) return ItemDatabase::GetRandomItemFromCategory(Category);
  // The category is drawn first and the item within it second, so a category's size has no
  // influence on how likely it is to be chosen.
  const ItemCategory* category = ItemDatabase::GetRandomCategory();
  return category ? Random::Pick(category->Items()) : nullptr;
}

int ItemGenerator::DrawCount() const {
  // The integer range excludes its upper bound, hence the + 1: {2, 5} gives 2 to 5. The clamp
  // turns 0 into 1 and 150 into 100.
  return ClampInt(Random::Range(CountRange[0], CountRange[1] + 1), 1, kLargestCount);
}

}  // namespace Brackfell::Items
