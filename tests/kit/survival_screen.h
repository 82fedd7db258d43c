#pragma once

#include <string>

#include "engine/core/object.h"
#include "support/driver.h"

namespace Thornvale {
class Construction;
class ItemSlot;
}  // namespace Thornvale

// Working the survival interface. A panel is named by its object: "Inventory", "Bag", "Equipment", "Storage", "Mixing".
namespace support {

/// Waits until the interface has faded in and takes clicks.
void WaitForInterface();

/// The cell with that index; in "Equipment" that is the number of an `EquipSlot`.
engine::Ref<Thornvale::ItemSlot> CellAt(const std::string& panel, int index);
/// Both wait for the panel to show such a cell, and end the test if it does not.
engine::Ref<Thornvale::ItemSlot> CellWith(const std::string& item_id, const std::string& panel = "Inventory");
engine::Ref<Thornvale::ItemSlot> EmptyCell(const std::string& panel = "Inventory");

/// Selects the item and clicks an entry of its menu.
void ChooseAction(Driver& game, const std::string& item_id, const std::string& action,
                  const std::string& panel = "Inventory");

/// Puts new stacks into the player's inventory.
void GiveItem(const std::string& item_id, int quantity = 1);
/// Units in the inventory, the equipment and the bag.
int CountCarried(const std::string& item_id);
/// Builds a construction for nothing, a few steps to the player's right.
engine::Ref<Thornvale::Construction> BuildBesidePlayer(const std::string& construction_id);

/// Lets the panels settle, saves the picture, and fails if a text is clipped, off the screen or lacks a glyph.
void CheckedPicture(Driver& game, const std::string& moment);

}  // namespace support
