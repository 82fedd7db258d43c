#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fps/core/items/item.h"

namespace support {

/// Gives the current save a new survivor whose bar holds only these ids and quantities, in this order.
void ArmSurvivor(const std::vector<std::pair<std::string, int>>& items);

/// The item that the player has chosen, and its name; empty with bare hands.
std::shared_ptr<Brackfell::Items::Item> Held();
std::string HeldName();
/// Of the held item.
float Durability();

/// Selects a holster slot, counted from 0, and waits until its item is ready for use.
void DrawSlot(int slot);

}  // namespace support
