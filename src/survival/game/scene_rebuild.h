#pragma once

#include "engine/core/object.h"

namespace Thornvale {

class PlayerCharacter;
class PlayerData;

/// Adds to the loaded scene all that the save holds of it, and puts the players and their pets where they arrive.
void RebuildScene(PlayerData& save);

/// Copies the player's position and Euler angles into the save.
void RecordPose(engine::Ref<PlayerCharacter> player);

}  // namespace Thornvale
