// Drawing and putting away weapons, and which hand holds them.

#include "engine/animation/animator.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/weapons/base_gun.h"
#include "scenes/enemies/weapons/base_melee.h"

using namespace engine;

namespace Mirelock {
namespace {

using EquipState = WeaponEquipState;

constexpr float kGrabTime = 0.35F;  ///< Seconds from taking hold of a weapon until it counts as raised.

// The animator's "GunVariant".
constexpr float kSecondVariant = 1;  ///< Through the scope, or behind a shield.
constexpr float kShotgunVariant = 2;

}  // namespace

// Second step of a draw: `UpdateEquipment` raises `_isUnequippedButGoingToGrab` along with the
// "Equip" trigger, and this call uses it up. The exchange stands first in the test, so the flag is
// cleared even when a later check refuses, for example because the wanted weapon has meanwhile
// become null. The state then stays unequipped and `UpdateEquipment` is free to start another
// draw.
void CharacterMotor::InputGrabWeapon() {
  if (!std::exchange(_isUnequippedButGoingToGrab, false) || !IsAlive || !IsEquipped || Weapon.IsNull()) return;
  _equippedWeapon = Weapon;
  _weaponGrabTimer = kGrabTime;
  _weaponEquipState = EquipState::equipping;
  _equippedWeapon.ShowItems(true);
  _equippedWeapon.ShowHolsters(false);
  if (const Ref<BaseGun> gun = _equippedWeapon.Gun()) gun->CancelFire();
}

// Ends a draw that `InputGrabWeapon` began. In any other state the call is ignored, so a repeated
// call does not tell the listeners twice.
void CharacterMotor::InputFinishEquip() {
  if (_weaponEquipState != EquipState::equipping) return;
  _weaponEquipState = EquipState::equipped;
  _equippedWeapon.ShowShield(true);
  _weaponChangeListeners.Tell(&ICharacterWeaponChangeListener::OnWeaponChange);
  WeaponChanged.Invoke();
}

// Ends a putting-away. `_equippedWeapon` is emptied last because the three calls before it act on
// the old weapon. With the hands empty, the next `UpdateEquipment` can draw whatever `Weapon` now
// holds.
void CharacterMotor::InputUnequip() {
  if (_weaponEquipState != EquipState::unequipping) return;
  _weaponEquipState = EquipState::unequipped;
  _equippedWeapon.ShowItems(false);
  _equippedWeapon.ShowShield(false);
  _equippedWeapon.ShowHolsters(true);
  _equippedWeapon = {};
}

// Carries out the request that `UseTool` recorded. Clearing `_isUsingWeapon` makes one request
// give one use, and lifts the bar it puts on `CanChangeWeapon`.
void CharacterMotor::InputUseWeapon() {
  if (!std::exchange(_isUsingWeapon, false)) return;
  _toolListeners.Tell(&ICharacterToolListener::OnToolUsed, _isAlternateUse);
  (_isAlternateUse ? UsedToolAlternate : UsedTool).Invoke();
}

// With empty hands and a weapon wanted, this is already the wanted weapon, so `CurrentPose` fits
// it before it is grabbed. In every other state it is the one held, even if `Weapon` has changed
// since.
const WeaponDescription& CharacterMotor::ActiveWeapon() const {
  return _weaponEquipState == EquipState::unequipped && IsEquipped ? Weapon : _equippedWeapon;
}

bool CharacterMotor::IsInAimableState() const {
  // Once `Weapon` differs from the held one this is false, so aiming ends before the change of
  // weapon itself has begun.
  const bool isInHand = _weaponEquipState == EquipState::equipped && IsEquipped && Weapon.IsTheSame(_equippedWeapon);
  const bool isOffBalance =
      _isClimbing || _isFalling || _isIntendingToJump || _isJumping || _isRolling || _isIntendingToRoll;
  return isInHand && !isOffBalance && !IsBusyWithGrenade() && !IsPerformingCustomAction() &&
         (!_isInProcess || _process.CanAim);
}

// Runs the whole draw in one call, without waiting for the animation. The flag has to be raised
// first, since `InputGrabWeapon` refuses without it.
void CharacterMotor::EquipAtOnce() {
  _isUnequippedButGoingToGrab = true;
  InputGrabWeapon();
  InputFinishEquip();
  _weaponGrabTimer = 0;
  AnimateWeapon(true);
}

bool CharacterMotor::CanChangeWeapon() const {
  // Empty hands count as settled only while no draw is pending. Otherwise `UpdateEquipment` would
  // set "Equip" again on each call until the grab comes.
  const bool isSettled = _weaponEquipState == EquipState::equipped ||
                         (_weaponEquipState == EquipState::unequipped && !_isUnequippedButGoingToGrab);
  return isSettled && _isGrounded && !_isPerformingMelee && !_isGettingHit && !IsBusyWithGrenade() &&
         !IsWorkingTheGun() && !_isUsingWeapon;
}

void CharacterMotor::UpdateEquipment() {
  _equippedWeapon.ShowItems(!IsBusyWithGrenade());
  for (const Ref<BaseMelee> melee : {_equippedWeapon.RightMelee(), _equippedWeapon.LeftMelee()}) {
    if (melee) melee->Character = this;
  }
  // A swap takes two passes. Holding a pistol with a shotgun wanted, the first pass goes to
  // unequipping; after `InputUnequip` has emptied the hands, a later pass finds them unequipped
  // and starts the draw.
  const bool holdsWanted = IsEquipped ? Weapon.IsTheSame(_equippedWeapon) : _equippedWeapon.IsNull();
  if (holdsWanted || !CanChangeWeapon()) return;

  // Has to come while `_equippedWeapon` still names the old items, as `SetMirrored` moves just
  // those back to their usual grips.
  SetMirrored(false);
  _animator->ResetTrigger("Hit");
  _animator->ResetTrigger("ComboHit");
  if (_weaponEquipState == EquipState::equipped) {
    _weaponEquipState = EquipState::unequipping;
    _animator->SetTrigger("Unequip");
    if (const Ref<BaseGun> gun = _equippedWeapon.Gun()) gun->CancelFire();
  } else {
    _isUnequippedButGoingToGrab = true;
    _animator->SetTrigger("Equip");
  }
  _weaponChangeListeners.Tell(&ICharacterWeaponChangeListener::OnWeaponChangeStart);
  WeaponChangeStarted.Invoke();
}

void CharacterMotor::UpdateMirror() {
  if (IsBusyWithGrenade()) {
    SetMirrored(_isGoingToThrowLeft);
    return;
  }
  const bool aimsRoundLeftCorner =
      IsStandingInTallCover() && _cover.IsStandingLeft() && IsAimingGun() && !IsReloading();
  SetMirrored(_weaponEquipState == EquipState::equipped && _equippedWeapon.PreferSwapping &&
              (_wishes.mirror || aimsRoundLeftCorner));
}

// Swaps the items between the grips: mirrored, the right item hangs on "LeftGrip" and the left one
// on "RightGrip". Nothing is reparented unless the value changes, and each item keeps its pose
// relative to the grip.
void CharacterMotor::SetMirrored(bool mirrored) {
  if (std::exchange(_isMirrored, mirrored) == mirrored) return;
  const auto putInto = [&](Ref<SceneObject> item, bool isLeft) {
    const Ref<SceneObject> grip = _animator->Bone(isLeft ? "LeftGrip" : "RightGrip");
    if (item && grip) item->SetParent(grip, Keep::kLocalPose);
  };
  putInto(_equippedWeapon.RightItem, mirrored);
  putInto(_equippedWeapon.LeftItem, !mirrored);
}

// Only records the wish; `InputUseWeapon` acts on it. A second request is refused while the first
// is pending.
void CharacterMotor::UseTool(bool isAlternate) {
  if (_isUsingWeapon || internalIsToolAnimation || !IsInAimableState()) return;
  _isUsingWeapon = true;
  _isAlternateUse = isAlternate;
}

CharacterMotor::WeaponPose CharacterMotor::CurrentPose() const {
  if (IsBusyWithGrenade()) return {};
  const WeaponDescription& weapon = ActiveWeapon();
  const Ref<BaseGun> gun = weapon.Gun();
  const Ref<BaseMelee> melee = weapon.MainMelee();
  if (!gun && !melee) return {};

  // A weapon with both a gun and a melee part counts as the gun only while aiming. The order of
  // the tests below matters too: a machete carried with a shield gives `kMachete`, whereas a
  // pistol with a shield gives `kShield`.
  const WeaponType type = gun && (!melee || IsAiming()) ? gun->Type : melee->Type;
  if (type == WeaponType::Fist) return {BodyKind::kFist};
  if (type == WeaponType::Machete) return {BodyKind::kMachete};
  if (weapon.Shield) return {BodyKind::kShield, kSecondVariant};
  if (type == WeaponType::Pistol) return {BodyKind::kPistol};
  if (type == WeaponType::Shotgun) return {BodyKind::kLongGun, kShotgunVariant};
  return {BodyKind::kLongGun, _wasScoping ? kSecondVariant : 0};
}

}  // namespace Mirelock
