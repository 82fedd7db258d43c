#pragma once

// The steps that many actions share.

#include <functional>
#include <string>

#include "data/items/inventory_data.h"
#include "engine/math/math.h"

namespace Thornvale {

class ItemSlot;
class PlayerCharacter;
class PlayerCharacterAnim;

inline constexpr float kStoopSeconds = 0.5f;

/// Where a cell's stack is kept. Unlike the cell, this stays true when the panel goes on to show another inventory.
InventorySlot StackOf(const ItemSlot& slot);
/// Removes one unit, and answers whether there was one.
bool TakeOne(const InventorySlot& stack);
/// Into the player's inventory or bag, or else onto the ground.
void Give(PlayerCharacter& character, engine::Ref<ItemData> item, int quantity = 1);

/// Turns the player toward a point and starts one of the animations that its driver names.
void Animate(PlayerCharacter& character, std::string PlayerCharacterAnim::*animation, engine::Vec3 at,
             float seconds = 0);
/// The player bends toward a point for a moment that cannot be cancelled; then `finish` runs.
void Stoop(PlayerCharacter& character, engine::Vec3 at, std::function<void()> finish);

}  // namespace Thornvale
