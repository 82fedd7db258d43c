/*
 * Finds the gun or melee component on the items of a weapon description, and shows or hides its
 * objects. Nothing is cached: each query looks at the items anew, so it follows a change of
 * RightItem or LeftItem at once.
 */
#include "scenes/enemies/weapons/weapon_description.h"

#include "engine/reflect/type.h"
#include "scenes/enemies/weapons/base_gun.h"
#include "scenes/enemies/weapons/base_melee.h"

using namespace engine;

namespace Mirelock {
namespace {

// An empty hand gives null, as an item without such a component does, so callers need only one
// test.
template <class T>
Ref<T> ComponentOf(Ref<SceneObject> item) {
  return item ? item->GetComponent<T>() : nullptr;
}

void Show(std::initializer_list<Ref<SceneObject>> objects, bool shown) {
  for (const Ref<SceneObject> object : objects) {
    // Empty slots are skipped, and an object already in the wanted state is left alone. The test
    // reads the object's own flag, not whether its parents are active.
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
  }
}

}  // namespace

void WeaponDescription::Describe(engine::Type<WeaponDescription>& type) {
  type.Field("RightItem", &WeaponDescription::RightItem);
  type.Field("LeftItem", &WeaponDescription::LeftItem);
  type.Field("RightHolster", &WeaponDescription::RightHolster);
  type.Field("LeftHolster", &WeaponDescription::LeftHolster);
  type.Field("Shield", &WeaponDescription::Shield);
  type.Field("PreferSwapping", &WeaponDescription::PreferSwapping);
  type.Field("IsDualWielding", &WeaponDescription::IsDualWielding);
  type.Field("IsHeavy", &WeaponDescription::IsHeavy);
  type.Field("PreventCovers", &WeaponDescription::PreventCovers);
  type.Field("PreventClimbing", &WeaponDescription::PreventClimbing);
  type.Field("PreventArmLowering", &WeaponDescription::PreventArmLowering);
  type.Field("Aiming", &WeaponDescription::Aiming);
}

// The right hand wins when both hold a gun; null means that neither does.
Ref<BaseGun> WeaponDescription::Gun() const {
  const Ref<BaseGun> right = ComponentOf<BaseGun>(RightItem);
  return right ? right : ComponentOf<BaseGun>(LeftItem);
}

Ref<BaseMelee> WeaponDescription::RightMelee() const { return ComponentOf<BaseMelee>(RightItem); }

Ref<BaseMelee> WeaponDescription::LeftMelee() const { return ComponentOf<BaseMelee>(LeftItem); }

Ref<BaseMelee> WeaponDescription::MainMelee() const {
  const Ref<BaseMelee> right = RightMelee();
  return right ? right : LeftMelee();
}

// True for a blade in either hand, even beside a gun in the other.
bool WeaponDescription::HasMelee() const { return MainMelee() != nullptr; }

void WeaponDescription::ShowItems(bool shown) const { Show({RightItem, LeftItem}, shown); }

// Independent of ShowItems: putting a weapon away takes both calls, as
// CharacterInventory::OnCreated makes them.
void WeaponDescription::ShowHolsters(bool shown) const { Show({RightHolster, LeftHolster}, shown); }

void WeaponDescription::ShowShield(bool shown) const { Show({Shield}, shown); }

}  // namespace Mirelock
