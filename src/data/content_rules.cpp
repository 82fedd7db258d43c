/*
 * Walks through the craft rows and the field event tables and reports each broken rule against the
 * asset it was found in. The checks only report: a failed rule neither stops the ones after it nor
 * changes the row, so one row can yield several reports. Rows that are items get the item checks
 * on top of the recipe check.
 */
#include "data/content_rules.h"

#include <unordered_set>

#include <map>

#include "data/items/item_data.h"
#include "engine/content/content.h"
#include "fps/core/items/item_info.h"
#include "frontend/shop/rewards.h"
#include "scenes/events/field_events_asset.h"

using namespace engine;
using namespace Thornvale;

namespace {

void Require(bool holds, const Asset& row, std::string_view rule) {
  if (!holds) Content::Report(row.Location(), fmt::format("{}: {}", row.GetName(), rule));
}

void CheckRecipe(const CraftData& row) {
  for (const CostData& line : row.craft_items) {
    Require(!line.itemData || !line.itemData->IsBag(), row,
            "a backpack is no ingredient, since its contents would be lost");
  }
}

void CheckFirstPersonSide(const ItemData& item) {
  const TypeToggle& marks = item.m_定义类型;
  // Rows with neither mark need no first-person definition, so the lookup is skipped for them.
  if (!marks.m_FPS && !marks.m_弹药) return;
  Require(!marks.m_FPS || !marks.m_弹药, item, "an item is either held in a fight or ammunition, not both");
  const Ref<Brackfell::Items::ItemInfo> definition = item.GetItemInfo();
  Require(definition != nullptr, item, "the item database needs a definition with this title");
  // A missing definition has just been reported but the check goes on, so the pointer has to be
  // tested again here.
  if (definition && marks.m_FPS && item.weapon_type == WeaponType::远程武器) {
    Require(definition->f_子弹对象() != nullptr, item, "a gun's definition needs an \"Ammo Type\"");
  }
}

void CheckItem(const ItemData& item) {
  Require(item.id == item.GetName(), item, "an item's id must be its file's name, by which shops and rewards add it");
  const bool has_own_state = item.type == ItemType::Equipment || item.m_定义类型.m_FPS;
  Require(!has_own_state || item.inventory_max == 1, item,
          "inventory_max must be 1, since merging would overwrite its wear, rounds and contents");
  CheckFirstPersonSide(item);
}

/// A save knows a scheduled event by its row's id alone. A won fight pays into the rewards box, and what does not fit
/// it is lost.
void CheckFieldEvents(const FieldEventsAsset& table) {
  std::unordered_set<std::string> ids;
  for (const FieldEventsAsset::Row& row : table.m_野外事件列表) {
    if (!row) continue;
    Require(ids.insert(row->id).second, table, fmt::format("another field event has the id {}", row->id));
    // Units are summed by item first because lines of the same item share stacks: two lines of 5
    // with a stack limit of 10 need one slot, not two.
    std::map<Ref<ItemData>, int> quantities;
    for (const RewardInfo& line : row->m_奖励列表) {
      if (line.m_物品对象) quantities[line.m_物品对象] += line.m_数量;
    }
    if (row->m_额外奖励) ++quantities[row->m_额外奖励];
    int slots = 0;
    for (const auto& [item, quantity] : quantities) {
      // A limit of 0 would make the division below fail, so it counts as 1.
      const int stack = std::max(item->inventory_max, 1);
      // Rounds up: 25 units in stacks of 10 give (25 + 9) / 10 = 3 slots.
      slots += (quantity + stack - 1) / stack;
    }
    Require(
        slots <= Rewards::kSlots, table,
        fmt::format("the rewards of {} take {} slots, and the rewards box has {}", row->id, slots, Rewards::kSlots));
  }
}

}  // namespace

void CheckContentRules() {
  // One set serves all kinds of row, so an item and a plant with the same id clash too.
  std::unordered_set<std::string> ids;
  for (const Ref<CraftData> row : Content::LoadAll<CraftData>()) {
    Require(ids.insert(row->id).second, *row, "another item, construction, plant or creature has this id");
    CheckRecipe(*row);
    if (const Ref<ItemData> item = row->GetItem()) CheckItem(*item);
  }
  for (const Ref<FieldEventsAsset> table : Content::LoadAll<FieldEventsAsset>()) CheckFieldEvents(*table);
}
