#pragma once

#include "engine/scene/component.h"
#include "scenes/enemies/weapons/weapon_type.h"

namespace Brackfell {
class EquipmentPickup;
}

namespace Mirelock {

class CharacterMotor;

/// Something that an enemy swings. The motor leads it through the phases of an attack.
class BaseMelee : public engine::Component {
 public:
  engine::Ref<Brackfell::EquipmentPickup> equipmentPickup;  ///< What the weapon is to the player, who may loot it.
  WeaponType Type = WeaponType::Fist;
  engine::Ref<CharacterMotor> Character;  ///< The holder.

  static void Describe(engine::Type<BaseMelee>& type);

  /// Whether an attack may begin.
  virtual bool Request() const = 0;
  virtual void Begin() = 0;
  virtual void End() = 0;
  /// The weapon hurts between these two; an attack has one such scan for each swing.
  virtual void BeginScan() = 0;
  virtual void EndScan() = 0;
  /// The height of a swing, hit or miss.
  virtual void Moment() = 0;
};

}  // namespace Mirelock
