#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "support/driver.h"

namespace Thornvale {
class Construction;
}

// Building, using things and saving in a survival scene, as a player does.
namespace support {

/// For `Start::adjust`. A new game begins at midnight, when pictures show little.
void StartInDaylight();

/// Waits for the interface, and replaces what the player carries by these stacks.
void StartWith(std::initializer_list<std::pair<std::string, int>> stacks);

/// Floor with nothing on it, a few steps from the player and clear of the interface.
engine::Vec3 OpenFloor();

/// Opens the crafting panel at a recipe.
void ChooseRecipe(Driver& game, const std::string& category, const std::string& recipe);
/// Builds it on open floor, and waits until the player is free again.
engine::Ref<Thornvale::Construction> BuildFromMenu(Driver& game, const std::string& construction_id);

/// Taps a world object, and waits until the player has walked up to it.
void TapThing(Driver& game, engine::Ref<engine::Component> thing);

/// Walks to a shop, the gate or the like, and clicks one of its buttons.
void VisitFacility(Driver& game, engine::Ref<engine::Component> facility, const std::string& button);
/// Closes the window that such a button opened, by its object's name.
void CloseWindow(Driver& game, const std::string& window);

/// Saves from the pause menu, which stays open.
void SaveGame(Driver& game);

}  // namespace support
