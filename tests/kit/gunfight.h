#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"

class NPC;

// Fighting in a combat scene with mouse and keys.
namespace support {

class Driver;

std::vector<engine::Ref<NPC>> StandingEnemies();
/// Rounds in the gun that the player holds.
int LoadedRounds();
/// Presses the number keys until the player holds that item.
void Draw(Driver& game, const std::string& item_name);
/// Shoots the nearest enemy, or walks toward it while it is hidden, until `done` holds. Ends the test after
/// `limit_seconds`.
void FightUntil(Driver& game, const std::function<bool()>& done, float limit_seconds = 300);
/// Walks round what is in the way until `arrived` holds, or the place is reached.
void MarchTo(Driver& game, engine::Vec3 place, const std::function<bool()>& arrived);

}  // namespace support
