// Rules that the shipped items must keep, or a player loses things or can never get them.

#include <set>

#include "data/actions/slot_actions.h"
#include "data/assets/level_data.h"
#include "data/items/item_data.h"
#include "engine/render/model/model.h"
#include "engine/ui/sprite.h"
#include "support/fixture.h"
#include "world/stations/craft_station.h"

using namespace engine;

namespace Thornvale {
namespace {

/// The recipes that some level or some item teaches.
std::set<std::string> TaughtRecipes() {
  std::set<std::string> taught;
  for (const Ref<LevelData> level : Content::LoadAll<LevelData>("")) {
    for (const Ref<CraftData> recipe : level->unlock_craft) taught.insert(recipe->id);
  }
  for (const Ref<ItemData> item : Content::LoadAll<ItemData>("")) {
    for (const Ref<SAction> action : item->actions) {
      const Ref<ActionLearn> lesson = action.As<ActionLearn>();
      if (!lesson) continue;
      for (const Ref<CraftData> recipe : lesson->learn_list) taught.insert(recipe->id);
    }
  }
  return taught;
}

TEST(ItemCatalogue, EveryItemHasItsOwnPictureAndNoEquipmentStacks) {
  std::set<const Model*> pictures;
  for (const Ref<ItemData> item : Content::LoadAll<ItemData>("")) {
    SCOPED_TRACE(item->id);
    ASSERT_TRUE(item->icon);
    EXPECT_TRUE(!item->icon->model || pictures.insert(item->icon->model.Get()).second);
    EXPECT_FALSE(item->desc.empty());
    EXPECT_TRUE(item->type != ItemType::Equipment || item->inventory_max == 1);
  }
}

TEST(ItemCatalogue, EveryRecipeCanBeLearntAndIsListedAtTheWorkbench) {
  const std::set<std::string> taught = TaughtRecipes();
  const auto workbench = Content::Template("world/constructions/workbench")->GetComponent<CraftStation>();
  for (const Ref<CraftData> recipe : Content::LoadAll<CraftData>("")) {
    if (recipe->craft_items.empty()) continue;
    SCOPED_TRACE(recipe->id);
    EXPECT_TRUE(recipe->craftable || taught.contains(recipe->id));
    EXPECT_TRUE(recipe->HasGroup(workbench->craft_groups));
    for (const CostData& line : recipe->craft_items) {
      EXPECT_FALSE(line.itemData->IsBag()) << "what it holds would be lost";
    }
  }
}

}  // namespace
}  // namespace Thornvale
