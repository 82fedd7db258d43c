#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "scenes/enemies/body/character_motor.h"

namespace support {
class Driver;
}

namespace kit {

/// A line for `children`, without which no enemy finds a way.
inline const std::string kNavigation =
    "  - {name: Navigation, components: {NavSurface: {layers: [0], size: [70, 12, 70]}}}\n";

/// Gunners who hold one gun from the start ("rifleman", "shotgunner", "sniper"), which no shipped fight spawns.
inline constexpr char kTestEnemies[] = "tests/kit/content";

/// Writes a scene: a flat field with the first-person player at the origin, facing +z, and the enemy health bar.
/// `children` are further lines of the scene's list, such as covers.
void WriteBattlefield(const std::string& scene, const std::string& children);
/// Writes such a field, and loads it.
void LoadBattlefield(const std::string& children = "");

/// An enemy from "templates/enemies/" or the test enemies, facing the origin, once it has taken its attributes and its
/// weapon's.
engine::Ref<Mirelock::CharacterMotor> SpawnEnemy(const std::string& name, engine::Vec3 position);
/// Takes away an enemy's mind, so that only the test gives it orders. With `keep_legs` its `AIMovement` and `AIAim`
/// stay: it walks where an order such as "ToRunTo" sends it, by the game's own navigation, and turns as it is told.
void RemoveMind(engine::Ref<Mirelock::CharacterMotor> motor, bool keep_legs = false);

float PlayerHealth();

/// Takes a picture from somewhere else than the player's eyes.
void PictureFrom(support::Driver& game, std::string_view moment, engine::Vec3 eye, engine::Vec3 subject);

}  // namespace kit
