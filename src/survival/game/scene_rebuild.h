#pragma once

#include "engine/core/object.h"

namespace Thornvale {

class PlayerCharacter;
class PlayerData;

/// The entry index by which a scene puts the player where its record says.
inline constexpr int kAtSavedPosition = -1;

/// Adds to the loaded scene all that the save holds of it, and puts the players and their pets where they arrive.
void RebuildScene(PlayerData& save);

/// Copies the player's position and Euler angles into the save.
void RecordPose(engine::Ref<PlayerCharacter> player);

}  // namespace Thornvale
