#pragma once

namespace Thornvale {

class PlayerData;

/// Lets game hours pass for everything in the save that spoils, decays, runs out or grows back. Records of other
/// scenes age too, but what follows from it waits until their scene is loaded.
void UpdateDurability(PlayerData& save, float game_hours);

}  // namespace Thornvale
