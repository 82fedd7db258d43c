// Reloading by the magazine or bullet by bullet, and working the pump.

#include "engine/animation/animator.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kPostPumpDelay = 0.2F;  ///< Seconds.

}  // namespace

void CharacterMotor::InputReload() {
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  if (IsWorkingTheGun() || !IsInAimableState() || !gun || !gun->CanLoad()) return;
  // A pump that is still pending goes first; FinishPump then picks up the remembered reload.
  if (_willPerformPump) {
    _willReloadAfterPump = true;
  } else {
    StartReload(*gun);
  }
}

void CharacterMotor::InputPump(float delay) {
  if (IsWorkingTheGun() || !_equippedWeapon.Gun()) return;
  _willPerformPump = true;
  _pumpWait = delay;
  // A positive delay leaves the start to UpdatePendingPump.
  if (delay <= 0) StartPump();
}

void CharacterMotor::InputEndMagazineLoad() {
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  // Clearing the flag here makes a late or repeated animation event harmless to the ammunition
  // count.
  if (!std::exchange(_isLoadingMagazine, false) || !gun) return;
  if (gun->LoadMagazine()) FullyLoaded.Invoke();
  if (gun->PumpAfterFinalLoad) FinishPump();
}

// Each finished bullet chooses what follows: a pump, the next bullet, or the end of the reload
// once the gun is full.
void CharacterMotor::InputEndBulletLoad() {
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  if (!std::exchange(_isLoadingBullet, false) || !gun) return;
  if (gun->LoadBullet()) BulletLoaded.Invoke();
  if (gun->IsFullyLoaded()) {
    FullyLoaded.Invoke();
    if (gun->PumpAfterFinalLoad) FinishPump();
  } else if (gun->PumpAfterBulletLoad) {
    // The pump takes effect without its own animation, and FinishPump goes on with the next bullet
    // if the gun is not full.
    FinishPump();
  } else {
    StartBulletLoad(*gun);
  }
}

void CharacterMotor::InputEndPump() {
  if (std::exchange(_isPumping, false)) FinishPump();
}

void CharacterMotor::StartReload(BaseGun& gun) {
  ReloadStarted.Invoke();
  // Pistols take the magazine path even when ReloadWithMagazines is false.
  if (!gun.ReloadWithMagazines && gun.Type != WeaponType::Pistol) {
    StartBulletLoad(gun);
    return;
  }
  _isLoadingMagazine = true;
  _animator->SetTrigger("LoadMagazine");
  gun.NotifyMagazineLoadStart();
}

void CharacterMotor::StartBulletLoad(BaseGun& gun) {
  // This check ends the chain of bullets when nothing more can be loaded or the body dies in
  // between.
  if (!gun.CanLoad() || !IsAlive) return;
  _isLoadingBullet = true;
  // An interrupt left over from an earlier load would otherwise cut this one short.
  _animator->ResetTrigger("InterruptLoad");
  _animator->SetTrigger("LoadBullet");
  gun.NotifyBulletLoadStart();
}

void CharacterMotor::InterruptBulletLoad() {
  if (!std::exchange(_isLoadingBullet, false)) return;
  _animator->ResetTrigger("LoadBullet");
  _animator->SetTrigger("InterruptLoad");
}

void CharacterMotor::UpdatePendingPump() {
  Util::CountDown(_pumpWait);
  // The exact comparison relies on CountDown stopping at zero.
  if (_willPerformPump && _pumpWait == 0) StartPump();
}

void CharacterMotor::StartPump() {
  // Cleared before the checks, so a pump that cannot start now is dropped and not tried again on
  // every update.
  _willPerformPump = false;
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  // Another animation of the arms would never be told that its turn has passed.
  if (!gun || !IsInAimableState()) return;
  _isPumping = true;
  _animator->SetTrigger("Pump");
  gun->NotifyPumpStart();
}

void CharacterMotor::FinishPump() {
  // UpdateFiring holds fire until this delay has run out.
  _postPumpDelay = kPostPumpDelay;
  Pumped.Invoke();
  // Taken before the gun is checked, so the wish does not outlive a gun that is gone.
  const bool reloads = std::exchange(_willReloadAfterPump, false);
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  if (!gun) return;
  gun->NotifyPump();
  if (!gun->IsFullyLoaded() && !gun->ReloadWithMagazines && gun->PumpAfterBulletLoad) {
    StartBulletLoad(*gun);
  } else if (reloads && gun->CanLoad()) {
    StartReload(*gun);
  }
}

}  // namespace Mirelock
