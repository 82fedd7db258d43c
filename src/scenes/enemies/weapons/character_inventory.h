#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "scenes/enemies/weapons/weapon_description.h"

namespace Mirelock {

/// The weapons from which a character's mind may choose.
class CharacterInventory : public engine::Component {
 public:
  std::vector<WeaponDescription> Weapons;

  static void Describe(engine::Type<CharacterInventory>& type);

  /// Match the armoury: lists every melee weapon below the character, then every gun.
  void 自动匹配武器库();

 private:
  void OnCreated() override;
};

}  // namespace Mirelock
