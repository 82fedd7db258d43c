/*
 * Registers the shield component with the engine; Melee passes over colliders that carry one.
 */
#include "scenes/enemies/weapons/bullet_shield.h"

#include "engine/reflect/type.h"

namespace Mirelock {

ENGINE_REGISTER(BulletShield);

}  // namespace Mirelock
