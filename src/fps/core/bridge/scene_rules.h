#pragma once

namespace Brackfell {

/// What the first-person core asks of the combat scene's controller, with an answer for a scene that has none.
namespace SceneRules {

/// The enemies come in waves, and know where the player is.
bool IsEncounter();
bool IsLampOn();
/// The most pickups that may lie about when a piece of equipment joins them.
int PickupCap();
/// Seconds spent in combat scenes.
float CombatTime();

}  // namespace SceneRules

}  // namespace Brackfell
