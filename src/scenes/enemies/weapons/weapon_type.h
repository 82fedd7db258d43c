#pragma once

#include "engine/reflect/enum_info.h"

namespace Mirelock {

/// The kind of a gun or a melee weapon.
enum class WeaponType { Pistol = 0, Rifle = 1, Shotgun = 2, Sniper = 3, Fist = 4, Machete = 5 };
ENGINE_ENUM(WeaponType, Pistol, Rifle, Shotgun, Sniper, Fist, Machete);

}  // namespace Mirelock
