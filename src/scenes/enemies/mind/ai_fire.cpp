/*
 * Arms the body and works the trigger. Messages set the wishes to fire and aim and the point aimed
 * at, and OnFrame turns them into motor input: it keeps the gun loaded, raises it, and runs a
 * timer through the rhythm that fits cover or open ground. Reloading or a blocked line of fire
 * sends the timer back to zero, so the next burst starts with its whole wait.
 */
#include "scenes/enemies/mind/ai_fire.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/mind/ai_util.h"
#include "scenes/enemies/weapons/base_gun.h"
#include "scenes/enemies/weapons/character_inventory.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kMuzzleHeight = 2;
constexpr float kPointBlank = 1.5F;

}  // namespace

void Bursts::Describe(Type<Bursts>& type) {
  type.Field("Wait", &Bursts::Wait);
  type.Field("Duration", &Bursts::Duration);
  type.Field("IntroDuration", &Bursts::IntroDuration);
  type.Field("OutroDuration", &Bursts::OutroDuration);
}

ENGINE_REGISTER(AIFire);

void AIFire::Describe(Type<AIFire>& type) {
  type.Field("InventoryUsage", &AIFire::InventoryUsage);
  type.Field("InventoryIndex", &AIFire::InventoryIndex);
  type.Field("AutoFindType", &AIFire::AutoFindType);
  type.Field("AlwaysAim", &AIFire::AlwaysAim);
  type.Field("Bursts", &AIFire::Bursts);
  type.Field("CoverBursts", &AIFire::CoverBursts);
  type.Method("ToArm", &AIFire::ToArm);
  type.Method("ToDisarm", &AIFire::ToDisarm);
  type.Method("ToOpenFire", &AIFire::ToOpenFire);
  type.Method("ToCloseFire", &AIFire::ToCloseFire);
  type.Method("ToStartAiming", &AIFire::ToStartAiming);
  type.Method("ToStopAiming", &AIFire::ToStopAiming);
  type.Method("ToAimAt", &AIFire::ToAimAt);
  type.Method("ToTarget", &AIFire::ToTarget);
  type.Method("ToAimTo", &AIFire::ToAimTo);
}

// A search that finds no gun leaves InventoryIndex at the size of the list, which the range check
// turns into null: with 3 weapons, 3 < 3 fails. The pointer leads into the inventory or the motor,
// so callers use it at once and do not keep it.
const WeaponDescription* AIFire::FindWeapon() {
  const Ref<CharacterInventory> inventory = GetComponent<CharacterInventory>();
  if (InventoryUsage == InventoryUsage::none || !inventory) return _motor->Weapon.Gun() ? &_motor->Weapon : nullptr;

  const std::vector<WeaponDescription>& weapons = inventory->Weapons;
  if (InventoryUsage == InventoryUsage::autoFind) {
    auto found = std::ranges::find_if(
        weapons, [this](const auto& each) { return each.Gun() && each.Gun()->Type == AutoFindType; });
    if (found == weapons.end())
      found = std::ranges::find_if(weapons, [](const auto& each) { return each.Gun() != nullptr; });
    InventoryIndex = static_cast<int>(found - weapons.begin());
  }
  return InventoryIndex >= 0 && InventoryIndex < std::ssize(weapons) ? &weapons[InventoryIndex] : nullptr;
}

void AIFire::ToArm() {
  if (const WeaponDescription* weapon = IsActiveAndEnabled() ? FindWeapon() : nullptr) Equip(*weapon);
}

void AIFire::ArmWithFirstGun() {
  const Ref<CharacterInventory> inventory = GetComponent<CharacterInventory>();
  if (!IsActiveAndEnabled() || !inventory) return ToArm();
  const auto found =
      std::ranges::find_if(inventory->Weapons, [](const WeaponDescription& each) { return each.Gun() != nullptr; });
  if (found != inventory->Weapons.end()) Equip(*found);
}

void AIFire::Equip(const WeaponDescription& weapon) {
  _motor->Weapon = weapon;
  _motor->IsEquipped = true;
}

// Puts away only the weapon that this component would itself draw; the motor keeps its description
// and just stops having it equipped.
void AIFire::ToDisarm() {
  ToStopAiming();
  const WeaponDescription* weapon = IsActiveAndEnabled() ? FindWeapon() : nullptr;
  if (weapon && weapon->IsTheSame(_motor->Weapon)) _motor->IsEquipped = false;
}

void AIFire::ToOpenFire() {
  ToArm();
  _fireCycle = 0;
  _isFiring = _isAiming = true;
}

void AIFire::OnFrame() {
  if (!IsAlive()) return;
  const bool in_the_open = !_motor->IsInCover();
  // Comes before the gun is read below, since it may change the motor's weapon.
  if (AlwaysAim && in_the_open) ArmWithFirstGun();
  const Ref<BaseGun> gun = _motor->EquippedWeapon().Gun();
  if (!gun) return;

  KeepLoaded(*gun);
  // In cover RunCycle raises the gun instead, once the wait is over.
  if (in_the_open && (_isAiming || AlwaysAim) && !_isReloading) _motor->InputAim();
  if (_isFiring && !_isReloading && !IsLineOfFireBlocked()) {
    RunCycle(gun);
  } else {
    _bulletCountAtStart.reset();
    _fireCycle = 0;
  }
}

void AIFire::KeepLoaded(const BaseGun& gun) {
  // The motor ignores the wish while it is busy, so it is repeated until there is something to fire.
  if (gun.LoadedBulletsLeft() <= 0) {
    _isReloading = true;
    if (!_motor->IsReloading()) _motor->InputReload();
  } else if (_isReloading) {
    // Loaded rounds alone do not end the reload: the motor must have finished and the gun be
    // ready.
    _isReloading = _motor->IsReloading() || !_motor->IsGunReady();
  }
}

bool AIFire::IsLineOfFireBlocked() const {
  if (!_aim) return false;
  Vec3 muzzle = Position();
  const int side = _motor->CoverDirection();
  // Near the corner of a tall cover the line starts from that corner, not from the body behind the
  // cover.
  if (_motor->IsInTallCover() && (side == kLeftSide ? _motor->IsNearLeftCorner() : _motor->IsNearRightCorner())) {
    muzzle = _motor->Cover()->Corner(side, muzzle.y, _motor->CoverSettings.CornerOffset.x);
  }
  muzzle.y += kMuzzleHeight;
  return Distance(muzzle, *_aim) > kPointBlank && AIUtil::IsObstructed(muzzle, *_aim);
}

// With CoverBursts at its defaults a cycle is 1 + 0.35 + 0.9 + 0.35 = 2.6 seconds: the gun rises
// after 1 and fires between 1.35 and 2.25. Subtracting the cycle, rather than zeroing the timer,
// carries the overshoot into the next round.
void AIFire::RunCycle(Ref<BaseGun> gun) {
  const Mirelock::Bursts& rhythm = _motor->IsInCover() ? CoverBursts : Bursts;
  if (_fireCycle >= rhythm.Cycle()) {
    _fireCycle -= rhythm.Cycle();
    EndCycle(gun);
  }
  if (!_motor->IsInCover() || _fireCycle > rhythm.Wait) _motor->InputAim();
  if (rhythm.IsFiringAt(_fireCycle)) {
    if (!_bulletCountAtStart) _bulletCountAtStart = gun->LoadedBulletsLeft();
    if (_motor->IsGunReady()) _motor->InputFireOnCondition(_actor->Side);
  }
  _fireCycle += Time::Delta();
}

// A burst that took the gun from 30 rounds to 22 cost 8; it goes on at 22 and 14, but at 6 it
// reloads. The count belongs to one gun, so another is not judged by it.
void AIFire::EndCycle(Ref<BaseGun> gun) {
  if (const std::optional<int> before = std::exchange(_bulletCountAtStart, std::nullopt)) {
    _gunBurstsWereCalculatedFor = gun;
    _burstBulletCount = *before - gun->LoadedBulletsLeft();
  }
  // Better now than in the middle of the next burst.
  if (gun == _gunBurstsWereCalculatedFor && gun->LoadedBulletsLeft() < _burstBulletCount) {
    _motor->InputReload();
    _isReloading = true;
  }
}

}  // namespace Mirelock
