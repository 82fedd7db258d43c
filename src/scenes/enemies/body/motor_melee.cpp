// Swings, combos and blocking.

#include "engine/animation/animator.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/weapons/melee.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kFarAhead = 1000;  ///< Metres.

Ref<BaseMelee> WeaponOf(const WeaponDescription& weapon, Limb limb) {
  return limb == Limb::RightHand ? weapon.RightMelee() : weapon.LeftMelee();
}

void TellBoth(const WeaponDescription& weapon, void (BaseMelee::*phase)()) {
  for (const Limb limb : {Limb::RightHand, Limb::LeftHand}) {
    if (const Ref<BaseMelee> melee = WeaponOf(weapon, limb)) (*melee.*phase)();
  }
}

}  // namespace

void CharacterMotor::InputMelee() { InputMelee(Position() + Forward() * kFarAhead); }

void CharacterMotor::InputMelee(Vec3 target) {
  // The hit is only recorded here; UpdateMelee later decides whether it opens a swing, continues a
  // combo or is ignored.
  _wishes.hit = true;
  _meleeTarget = target;
}

void CharacterMotor::InputCombo(Vec3 target) {
  _wishes.combo = true;
  _meleeTarget = target;
}

void CharacterMotor::InputMeleeAttackStart(int id) {
  // A second start during a swing is ignored, so the running id stays and Begin is not told twice.
  if (_isPerformingMelee || !_equippedWeapon.HasMelee()) return;
  _isPerformingMelee = _useMeleeRootMotion = true;
  _meleeId = id;
  TellBoth(_equippedWeapon, &BaseMelee::Begin);
}

void CharacterMotor::InputMeleeComboStart(int id) {
  // The id changes only if UpdateMelee had asked for a combo hit. Clearing the flag at the same
  // time lets that swing be followed by another.
  if (_isPerformingMelee && std::exchange(_isWaitingForComboHit, false)) _meleeId = id;
}

void CharacterMotor::InputBeginMeleeScan(int id, Limb limb) {
  const Ref<BaseMelee> melee = WeaponOf(_equippedWeapon, limb);
  // The exchange lets one swing id open a scan once, so a repeated animation event with the same
  // id does not restart it.
  if (!IsPerformingMelee(id) || std::exchange(_meleeScan, id) == id || !melee) return;
  melee->EndScan();
  melee->BeginScan();
}

void CharacterMotor::InputEndMeleeScan(int id, Limb limb) {
  // An end event from an earlier swing carries another id and must not close the scan of the
  // current one.
  if (_meleeScan != id) return;
  _meleeScan = 0;
  if (const Ref<BaseMelee> melee = WeaponOf(_equippedWeapon, limb)) melee->EndScan();
}

void CharacterMotor::InputMeleeMoment(int id, Limb limb) {
  if (!IsPerformingMelee(id) || std::exchange(_meleeMoment, id) == id) return;
  if (const Ref<BaseMelee> melee = WeaponOf(_equippedWeapon, limb)) melee->Moment();
}

void CharacterMotor::InputMeleeAttackEnd() {
  // The guard makes End reach the weapons once per swing, even if InterruptMelee has already
  // finished it before the animation's own event arrives.
  if (!std::exchange(_isPerformingMelee, false)) return;
  _meleeScan = _meleeMoment = 0;
  TellBoth(_equippedWeapon, &BaseMelee::End);
}

bool CharacterMotor::IsMeleeReady() const {
  return IsInAimableState() && !_isLoadingMagazine && !_isPumping && _equippedWeapon.HasMelee();
}

bool CharacterMotor::IsBlocking() const { return _isBlocking && !_isPerformingMelee && !IsAiming() && IsMeleeReady(); }

void CharacterMotor::UpdateMelee() {
  _isBlocking = false;
  // The block was cleared just above, so a grenade or a hit lowers the guard as well as holding
  // back swings.
  if (IsBusyWithGrenade() || _isGettingHit) return;

  if (_isPerformingMelee) {
    // During a swing, a hit or combo wish counts only while comboCheck is set and no combo hit is
    // already awaited.
    if (!_wishes.comboCheck || _isWaitingForComboHit || !(_wishes.combo || _wishes.hit)) return;
    _useMeleeRootMotion = _isWaitingForComboHit = true;
    TriggerSwing("ComboHit", "Hit");
  } else if (_wishes.hit && IsMeleeReady()) {
    _isWaitingForComboHit = false;
    // A refused request ends the update before the body leaves cover or any trigger is set.
    if (!_equippedWeapon.MainMelee()->Request()) return;
    InputLeaveCover();
    // The ids are forgotten before the swing, because a new one may reuse the last id and would
    // otherwise be taken for a repeat.
    _meleeScan = _meleeMoment = 0;
    TriggerSwing("Hit", "ComboHit");
  } else {
    _isBlocking = _wishes.block;
  }
}

void CharacterMotor::TriggerSwing(Name trigger, Name other) {
  AnimateWeapon(false);
  _animator->SetTrigger(trigger);
  // Triggers stay set until a transition consumes them, so a leftover one could start the wrong
  // swing later.
  _animator->ResetTrigger(other);
}

void CharacterMotor::InterruptMelee() {
  // Both triggers are cleared even when no swing has begun, since one may be set while its start
  // event is still to come.
  _animator->ResetTrigger("Hit");
  _animator->ResetTrigger("ComboHit");
  if (!_isPerformingMelee) return;
  StopMeleeRootMotion();
  _animator->SetTrigger("EndMelee");
  InputMeleeAttackEnd();
}

void CharacterMotor::DealComboDamage(float factor) {
  // Only the right hand counts; an empty hand or an item without a Melee component makes the call
  // do nothing.
  const Ref<Melee> melee = Weapon.RightItem ? Weapon.RightItem->GetComponent<Melee>() : nullptr;
  if (melee) melee->f_近战附加伤害(factor);
}

}  // namespace Mirelock
