#pragma once

#include <string>

#include "engine/math/math.h"
#include "scenes/enemies/body/character_motor.h"

namespace kit {

/// Loads a flat field with the first-person player at the origin, facing +z, and the enemy health bar. `children` are
/// further lines of the scene's list, such as covers.
void LoadBattlefield(const std::string& children = "");

/// An enemy from "templates/enemies/", facing the origin, once it has taken its attributes and its weapon's.
engine::Ref<Mirelock::CharacterMotor> SpawnEnemy(const std::string& name, engine::Vec3 position);

float PlayerHealth();

}  // namespace kit
