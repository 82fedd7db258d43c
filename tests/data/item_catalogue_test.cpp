// Rules that the shipped items must keep, or a player loses things or can never get them.

#include <set>

#include "data/actions/merge_actions.h"
#include "data/actions/slot_actions.h"
#include "data/assets/character_data.h"
#include "data/assets/construction_data.h"
#include "data/assets/level_data.h"
#include "data/assets/loot_data.h"
#include "data/items/group_data.h"
#include "data/items/item_data.h"
#include "engine/content/content_files.h"
#include "engine/render/model/model.h"
#include "engine/ui/sprite.h"
#include "fps/core/interaction/interactive_object.h"
#include "frontend/shop/shop_asset.h"
#include "support/fixture.h"
#include "survival/player/player_character_inventory.h"
#include "world/objects/destructible.h"
#include "world/objects/item.h"
#include "world/plants/plant.h"
#include "world/stations/craft_station.h"
#include "world/stations/item_provider.h"
#include "world/stations/mixing_pot.h"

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
      // An action of another kind gives a null lesson.
      const Ref<ActionLearn> lesson = action.As<ActionLearn>();
      if (!lesson) continue;
      for (const Ref<CraftData> recipe : lesson->learn_list) taught.insert(recipe->id);
    }
  }
  return taught;
}

/// What a player can come to have by playing: items, and the constructions, plants and creatures that make some of
/// them. The shop and the field events are left out, since they draw from all items alike.
class Reach {
 public:
  // Collects what can be had without crafting, then the recipes that may be used, and only then
  // spreads from there. The order matters: Spread starts from `had` and reads `recipes`, so
  // whatever is added after the loop would lead to nothing further.
  Reach() {
    for (const Ref<ConstructionData> row : Content::LoadAll<ConstructionData>("")) Add(row->take_item_data);
    for (const Ref<CharacterData> row : Content::LoadAll<CharacterData>("")) Add(row->take_item_data);
    for (const Ref<ShopAsset> supplies : Content::LoadAll<ShopAsset>("")) {
      for (const ItemList* list : {&supplies->m_材料, &supplies->m_食物, &supplies->m_药剂, &supplies->m_弹药}) {
        for (const Ref<ItemData> item : *list) Add(item);
      }
    }
    for (const std::string& name : ContentFiles::List(kTemplateFolder, kYamlEnding)) {
      AddFoundIn(Content::Template(name));
    }
    const std::set<std::string> taught = TaughtRecipes();
    for (const Ref<CraftData> row : Content::LoadAll<CraftData>("")) {
      // A recipe that is neither craftable from the start nor taught is left out, so an item that
      // only such a recipe makes is not reached by crafting.
      if (row->craftable || taught.contains(row->id)) recipes.push_back(row);
    }
    // A product found late in a pass may pay for a recipe that the pass has already gone by, so
    // passes repeat until one adds nothing. The loop ends because `had` only grows and the ids are
    // finite.
    while (Spread()) {
    }
  }

  // Compares ids, not objects, so rows of different classes with one id would count as the same
  // thing.
  bool Has(const CraftData& row) const { return had.contains(row.id); }

 private:
  // Links between rows may be empty, and callers pass them, as well as failed casts, without
  // checking. Null is dropped here.
  void Add(Ref<CraftData> row) {
    if (row) had.insert(row->id);
  }

  // An entry is either a loot row, which stands for the item it holds, or something that can be
  // had itself. The cast that does not fit gives null, which Add ignores.
  void AddAll(const std::vector<Ref<SData>>& rows) {
    for (const Ref<SData> row : rows) {
      if (const auto loot = row.As<LootData>()) Add(loot->item);
      Add(row.As<CraftData>());
    }
  }

  void AddFoundIn(Ref<SceneObject> object) {
    if (!object) return;
    // Inactive children count too, since loot or a pickup may sit on an object that play switches
    // on later.
    constexpr Inactive kAll = Inactive::kInclude;
    for (const auto loot : object->GetComponentsInChildren<Destructible>(kAll)) AddAll(loot->loots);
    for (const auto provider : object->GetComponentsInChildren<ItemProvider>(kAll)) {
      for (const Ref<ItemData> item : provider->items) Add(item);
    }
    for (const auto plant : object->GetComponentsInChildren<Plant>(kAll)) Add(plant->fruit);
    for (const auto item : object->GetComponentsInChildren<Item>(kAll)) Add(item->data);
    for (const auto pickup : object->GetComponentsInChildren<Brackfell::InteractiveObject>(kAll)) Add(pickup->itemData);
    for (const auto pot : object->GetComponentsInChildren<MixingPot>(kAll)) {
      // A pot's recipes need no teaching, so they skip the check on `craftable`. A recipe listed
      // twice does no harm, because Spread passes over what is already had.
      recipes.insert(recipes.end(), pot->recipes.begin(), pot->recipes.end());
    }
    for (const auto start : object->GetComponentsInChildren<PlayerCharacterInventory>(kAll)) {
      for (const Ref<ItemData> item : start->starting_items) Add(item);
      for (const ItemsEquipStart& worn : start->starting_Equip) Add(worn.itemData);
    }
  }

  // Asks whether each kind of thing needed can be had, not how many: one piece of wood stands for
  // any amount. A filler group is met by a single item of that group that the player can have, and
  // a requirement by having the row it names.
  bool CanPay(const CraftData& row) const {
    // Without this line a row with no cost would count as payable, since all_of is true for an
    // empty list, and every plain item in `recipes` would seem to be had.
    if (row.craft_quantity <= 0 || (row.craft_items.empty() && row.craft_fillers.empty())) return false;
    const auto has_one_of = [this](Ref<GroupData> group) {
      return std::ranges::any_of(Content::LoadAll<ItemData>(""),
                                 [this, group](Ref<ItemData> item) { return item->HasGroup(group) && Has(*item); });
    };
    return std::ranges::all_of(row.craft_items, [this](const CostData& line) { return Has(*line.itemData); }) &&
           std::ranges::all_of(row.craft_fillers, has_one_of) &&
           std::ranges::all_of(row.craft_requirements, [this](Ref<CraftData> needed) { return Has(*needed); });
  }

  /// What having the item gives: what is left of it, and what cutting, cooking, filling, melting or opening it makes.
  void AddProductsOf(const ItemData& item) {
    Add(item.container_data);
    // What the item builds joins `had` as well, and may in turn meet another recipe's
    // craft_requirements.
    Add(item.GetBuildData());
    for (const Ref<SAction> action : item.actions) {
      if (const auto cut = action.As<ActionCut>()) Add(cut->cut_item);
      if (const auto cook = action.As<ActionCook>()) Add(cook->cooked_item);
      if (const auto fill = action.As<ActionFill>()) Add(fill->filled_item);
      if (const auto fill = action.As<ActionFillProvider>()) Add(fill->filled_item);
      if (const auto melt = action.As<ActionFurnace>()) Add(melt->melt_item);
      // An opened item may hold loot rows as well as plain items, so its list goes through AddAll.
      if (const auto open = action.As<ActionOpen>()) AddAll(open->items);
    }
  }

  /// Answers whether the player came to have anything more.
  bool Spread() {
    // Nothing is ever taken out of `had`, so its size alone shows whether the pass added
    // something.
    const size_t before = had.size();
    // Add changes `had` and never `recipes`, so the loop's iterators stay valid. What a recipe
    // makes here can already give its products in the second loop of the same pass.
    for (const Ref<CraftData> row : recipes) {
      if (!Has(*row) && CanPay(*row)) Add(row);
    }
    for (const Ref<ItemData> item : Content::LoadAll<ItemData>("")) {
      if (Has(*item)) AddProductsOf(*item);
    }
    return had.size() > before;
  }

  std::vector<Ref<CraftData>> recipes;  ///< Known from the start, or taught.
  // The ids of all that is reached so far.
  std::set<std::string> had;
};

/// Whether the player can do anything with it but sell it.
bool IsOfUse(const ItemData& item, const std::set<std::string>& ingredients,
             const std::vector<Ref<GroupData>>& groups) {
  if (ingredients.contains(item.id) || item.HasGroup(groups)) return true;
  if (item.type == ItemType::Equipment || item.m_定义类型.m_FPS || item.m_定义类型.m_弹药) return true;
  // Dropping and splitting do not count as a use, and null entries are skipped.
  return std::ranges::any_of(item.actions, [](Ref<SAction> action) {
    return action && !action.As<ActionDrop>() && !action.As<ActionSplit>();
  });
}

TEST(ItemCatalogue, EveryItemCanBeHadInPlayAndIsOfSomeUse) {
  const Reach reach;
  std::set<std::string> ingredients;
  std::vector<Ref<GroupData>> fillers_and_ammunition;
  for (const Ref<CraftData> row : Content::LoadAll<CraftData>("")) {
    for (const CostData& line : row->craft_items) ingredients.insert(line.itemData->id);
    // Things that a recipe requires are gathered with its ingredients, since being needed for
    // crafting is a use too.
    for (const Ref<CraftData> needed : row->craft_requirements) ingredients.insert(needed->id);
    fillers_and_ammunition.insert(fillers_and_ammunition.end(), row->craft_fillers.begin(), row->craft_fillers.end());
    // Only items can have a projectile group, so other craftable rows give a null weapon. Through
    // the group, ammunition counts as useful when a weapon fires it.
    if (const Ref<ItemData> weapon = row.As<ItemData>(); weapon && weapon->projectile_group) {
      fillers_and_ammunition.push_back(weapon->projectile_group);
    }
  }
  for (const Ref<ItemData> item : Content::LoadAll<ItemData>("")) {
    SCOPED_TRACE(item->id);
    EXPECT_TRUE(reach.Has(*item)) << "no loot, harvest, supply, start or recipe that the player can pay for gives it";
    EXPECT_TRUE(IsOfUse(*item, ingredients, fillers_and_ammunition)) << "it can only be sold";
  }
}

TEST(ItemCatalogue, NoRecipeNeedsAnItemOfAHigherTierThanItMakes) {
  for (const Ref<CraftData> row : Content::LoadAll<CraftData>("")) {
    SCOPED_TRACE(row->id);
    // An equal tier is allowed: a recipe of tier 3 may take items of tier 3 but not of tier 4.
    for (const CostData& line : row->craft_items) EXPECT_LE(line.itemData->level, row->level) << line.itemData->id;
  }
}

TEST(ItemCatalogue, EveryItemHasItsOwnPictureAndNoEquipmentStacks) {
  std::set<const Model*> pictures;
  for (const Ref<ItemData> item : Content::LoadAll<ItemData>("")) {
    SCOPED_TRACE(item->id);
    // Fatal, because the next line reads through the icon. The first item without one ends the
    // whole test.
    ASSERT_TRUE(item->icon);
    // `second` is false when an earlier item already uses the model. Icons without a model are not
    // compared, since the left side is then true and nothing is inserted.
    EXPECT_TRUE(!item->icon->model || pictures.insert(item->icon->model.Get()).second);
    EXPECT_FALSE(item->desc.empty());
    EXPECT_TRUE(item->type != ItemType::Equipment || item->inventory_max == 1);
  }
}

TEST(ItemCatalogue, EveryRecipeCanBeLearntAndIsListedAtTheWorkbench) {
  const std::set<std::string> taught = TaughtRecipes();
  // The station is read from its template, so no scene is needed.
  const auto workbench = Content::Template("world/constructions/workbench")->GetComponent<CraftStation>();
  for (const Ref<CraftData> recipe : Content::LoadAll<CraftData>("")) {
    // Rows without ingredients are not recipes to learn or to list, though CraftData includes
    // them.
    if (recipe->craft_items.empty()) continue;
    SCOPED_TRACE(recipe->id);
    EXPECT_TRUE(recipe->craftable || taught.contains(recipe->id));
    // One group in common with the workbench is looked for. A recipe of a new group needs that
    // group in the workbench's craft_groups too.
    EXPECT_TRUE(recipe->HasGroup(workbench->craft_groups));
    for (const CostData& line : recipe->craft_items) {
      EXPECT_FALSE(line.itemData->IsBag()) << "what it holds would be lost";
    }
  }
}

}  // namespace
}  // namespace Thornvale
