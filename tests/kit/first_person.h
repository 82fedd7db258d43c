#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/item_container.h"

class FPS_Scene;

namespace support {

class Driver;

/// Gives the current save a new survivor with the starting kit, as a combat scene that starts the game does.
void CreateSurvivor();
/// Loads a combat scene that is only a stone floor, with the player at the origin facing +z, and lets it settle.
void EnterBareFight();
/// Adds a scene controller that answers questions and starts no fight.
engine::Ref<FPS_Scene> AddIdleController();

Brackfell::Player& Fighter();
Brackfell::Items::ItemContainer& Holster();
Brackfell::Items::ItemContainer& BagPouch();
/// The name of the item in each slot; empty for an empty one.
std::vector<std::string> NamesIn(const Brackfell::Items::ItemContainer& container);

/// Turns to a place on the ground with the mouse, and walks there in a straight line.
void StrideTo(Driver& game, engine::Vec3 place, float reach = 0.3F);
/// Looks at a pickup in reach, and holds the interact key.
void PickUp(Driver& game, const std::string& object_name, float seconds = 0.1F);

}  // namespace support
