#pragma once

#include <functional>

#include "engine/math/math.h"
#include "support/driver.h"

// Getting about in a survival scene, for journeys.
namespace support {

/// Steers the player, or its mount, toward `goal` by the movement keys and round what is in the way, until `arrived`
/// holds. Ends the test if that takes more than a minute.
void WalkUntil(Driver& game, engine::Vec3 goal, const std::function<bool()>& arrived);

/// Walks to within `reach` metres of `goal`, measured level, and comes to rest.
void WalkTo(Driver& game, engine::Vec3 goal, float reach = 2);

}  // namespace support
