/*
 * Builds a character's weapon list from its child objects and puts the weapons away when the
 * character is created, except the one already in hand.
 */
#include "scenes/enemies/weapons/character_inventory.h"

#include "engine/prelude.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/weapons/base_gun.h"
#include "scenes/enemies/weapons/base_melee.h"

using namespace engine;

namespace Mirelock {

ENGINE_REGISTER(CharacterInventory);

void CharacterInventory::Describe(engine::Type<CharacterInventory>& type) {
  type.Field("Weapons", &CharacterInventory::Weapons);
}

void CharacterInventory::自动匹配武器库() {
  Weapons.clear();
  // Each weapon becomes an entry of its own, held in the right hand, with no left item or holster.
  const auto add = [&](const Component& weapon) {
    WeaponDescription& description = Weapons.emplace_back();
    description.RightItem = weapon.Owner();
    description.PreferSwapping = description.IsDualWielding = true;
  };
  // Inactive objects are included because OnCreated deactivates the items of weapons that are put
  // away.
  for (const Ref<BaseMelee> melee : GetComponentsInChildren<BaseMelee>(Inactive::kInclude)) add(*melee);
  for (const Ref<BaseGun> gun : GetComponentsInChildren<BaseGun>(Inactive::kInclude)) add(*gun);
}

void CharacterInventory::OnCreated() {
  const Ref<CharacterMotor> motor = GetComponent<CharacterMotor>();
  for (const WeaponDescription& weapon : Weapons) {
    // Without a motor, or with nothing equipped, every weapon goes to its holster.
    if (motor && motor->IsEquipped && motor->Weapon.IsTheSame(weapon)) continue;
    weapon.ShowItems(false);
    weapon.ShowHolsters(true);
  }
}

}  // namespace Mirelock
