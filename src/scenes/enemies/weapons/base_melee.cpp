/*
 * Registers the pickup and the type of a melee weapon by name; Character is not among them.
 */
#include "scenes/enemies/weapons/base_melee.h"

#include "engine/reflect/type.h"
#include "fps/core/interaction/equipment_pickup.h"

namespace Mirelock {

void BaseMelee::Describe(engine::Type<BaseMelee>& type) {
  type.Field("equipmentPickup", &BaseMelee::equipmentPickup);
  type.Field("Type", &BaseMelee::Type);
}

}  // namespace Mirelock
