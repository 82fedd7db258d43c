/*
 * Stocks the survival player's inventory directly through its data, but uses items only through
 * clicks on the interface. FindCell() searches the panels once, CellOf() steps the game until that
 * search succeeds, and UseItem() clicks the cell that comes back.
 */
#include "kit/belongings.h"

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "support/fixture.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/items/item_slot_panel.h"

using namespace engine;
using namespace Thornvale;

namespace support {

namespace {

constexpr float kMenuSeconds = 0.5f;

Ref<ItemSlot> FindCell(const std::string& item_id) {
  // The order decides when several panels show the item: the main inventory wins over the bag, and
  // the bag over the equipment.
  for (const InventoryType type : {InventoryType::Inventory, InventoryType::Bag, InventoryType::Equipment}) {
    const Ref<ItemSlotPanel> panel = ItemSlotPanel::Get(type);
    if (!panel) continue;
    for (const Ref<ItemSlot> cell : panel->GetComponentsInChildren<ItemSlot>()) {
      // The entry and the displayed item must agree, so a cell that still shows something else is
      // passed over.
      const auto entry = cell->GetInventoryItem();
      if (entry && entry->item_id == item_id && cell->GetItem() == entry->GetItem()) return cell;
    }
  }
  return nullptr;
}

}  // namespace

void Give(std::initializer_list<std::pair<std::string, int>> items) {
  for (const auto& [item_id, quantity] : items) {
    EXPECT_NE(InventoryData::Get(InventoryType::Inventory, 0)->AddItem(item_id, quantity), InventoryData::kNoSlot);
  }
}

int Count(const std::string& item_id) {
  return PlayerCharacterInventory::Instance()->CountItem(ItemData::Get(item_id));
}

Ref<ItemSlot> CellOf(const std::string& item_id) {
  StepUntil([&] { return FindCell(item_id) != nullptr; });
  return FindCell(item_id);
}

void UseItem(Driver& game, const std::string& item_id, const std::string& action) {
  game.Click(CellOf(item_id));
  StepSeconds(kMenuSeconds);
  game.Click(action);
  StepSeconds(kMenuSeconds);
}

}  // namespace support
