#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "support/driver.h"

namespace Thornvale {
class ItemSlot;
}

// What the survival player carries, and working with it through the interface.
namespace support {

/// Puts new units into the main inventory, each line as a stack.
void Give(std::initializer_list<std::pair<std::string, int>> items);
/// Units in the main inventory, the equipment and the bag.
int Count(const std::string& item_id);
/// The cell that shows the item, in the main inventory if it is there. Ends the test if none comes to show it.
engine::Ref<Thornvale::ItemSlot> CellOf(const std::string& item_id);
/// Taps the item, and then the action in its menu.
void UseItem(Driver& game, const std::string& item_id, const std::string& action);

}  // namespace support
