// Aiming the gun, and deciding when it may fire.

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/layers.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kPostFireAimTime = 0.15F;  ///< Seconds.
constexpr float kMostRecoil = 30;          ///< Degrees.
constexpr float kGunRoom = 1;              ///< Metres that a gun needs in front of the head.
constexpr float kZoomedGunRoom = 0.75F;

}  // namespace

void CharacterMotor::SetAimTarget(Vec3 point) {
  _aimTarget = point;
  _hasAimTarget = true;
}

// Without a gun the same input swings a melee weapon, or uses the tool if there is none.
void CharacterMotor::InputFire() {
  if (!_equippedWeapon.Gun()) {
    if (_equippedWeapon.HasMelee()) {
      InputMelee();
    } else {
      InputUseTool();
    }
    return;
  }
  _wishes.aim = _wishes.fire = true;
  // A plain shot spares no side, so a condition left by InputFireOnCondition must not carry over.
  _wishes.sparedSide.reset();
}

void CharacterMotor::InputFireOnCondition(int side) {
  InputFire();
  // Set after InputFire, which clears it. Without a gun the side has no effect on the swing or
  // tool.
  _wishes.sparedSide = side;
}

// Returns the target found by an earlier AimAndRunGun, while the wish makes its next run search
// again. A caller that has just begun to ask may thus get an old or empty answer.
Ref<SceneObject> CharacterMotor::AskForTarget() {
  _wishes.target = true;
  return _target;
}

void CharacterMotor::InputRecoil(float vertical, float horizontal) {
  // The sum is limited, not the single kick: 25 degrees plus 10 gives 30. RecoverFromRecoil relies
  // on this bound.
  _verticalRecoil = Clamp(_verticalRecoil + vertical, -kMostRecoil, kMostRecoil);
  _horizontalRecoil = Clamp(_horizontalRecoil + horizontal, -kMostRecoil, kMostRecoil);
}

// While this wait is above zero IsGunAsked stays true, so the gun is not lowered between shots.
void CharacterMotor::KeepAiming() { _postFireAimWait = kPostFireAimTime; }

void CharacterMotor::NotifyStartGunFire() {
  _gunListeners.Tell(&ICharacterGunListener::OnStartGunFire);
  FireStarted.Invoke();
}

void CharacterMotor::NotifyStopGunFire() {
  _gunListeners.Tell(&ICharacterGunListener::OnStopGunFire);
  FireStopped.Invoke();
}

// Tells whether the body holds its gun up, either because the gun is asked for or because the
// cover aim still runs. It does not promise that a shot is possible; IsGunReady covers reloading
// and pumping.
bool CharacterMotor::IsAimingGun() const {
  if (!IsAlive || (!_coverAim.IsAiming() && !IsGunAsked())) return false;
  if (_isFalling || _isClimbing || _isJumping || _isWeaponBlocked || _isGettingHit || IsSprinting()) return false;
  return !HasGrenadeInHand() && _equippedWeapon.Gun();
}

bool CharacterMotor::IsGunReady() const {
  // Loading single bullets is not tested here, since UpdateFiring may let a shot interrupt it.
  return IsInAimableState() && !_isLoadingMagazine && !_isPumping && !_isPerformingMelee && !_isGettingHit &&
         _equippedWeapon.Gun();
}

Vec3 CharacterMotor::GunOrigin() const {
  const Vec3 shoulder = IsLow() ? ShoulderSettings.Crouching : ShoulderSettings.Standing;
  return Position() + Rotation() * (shoulder + kRight * (_ik.Lean() * CharacterIK::kLeanReach));
}

Vec3 CharacterMotor::GunDirection() const {
  const Vec3 aim = _aimTarget - GunOrigin();
  // Negative pitch points up, so vertical recoil is subtracted: a level aim with 3 degrees of
  // recoil becomes -3 and the muzzle climbs.
  return Euler(Util::VerticalAngle(aim) - _verticalRecoil, Util::HorizontalAngle(aim) + _horizontalRecoil, 0) *
         kForward;
}

// Three straight pieces that meet at walking, running and sprinting pace. With the default
// settings a pace of 0.25 gives 1.25, 0.5 gives 2.5, 0.75 gives 3.25, 1 gives 4, and 1.5 gives 5.
float CharacterMotor::MovementError() const {
  const float pace = Length(_localMovement);
  if (pace < CharacterMovement::kWalk) return 2 * pace * AimSettings.WalkError;
  if (pace < CharacterMovement::kRun) return Lerp(AimSettings.WalkError, AimSettings.RunError, 2 * pace - 1);
  return Lerp(AimSettings.RunError, AimSettings.SprintError, pace - 1);
}

void CharacterMotor::ApplyWeaponAimingMode() {
  if (_equippedWeapon.Aiming == WeaponAiming::alwaysImmediateTurn) InputPossibleImmediateTurn();
  // The immediate-turn mode passes this test too, so it gets both inputs.
  if (_equippedWeapon.Aiming != WeaponAiming::input) InputAimWhenLeavingCover();
  if (_wishes.aimWhenLeavingCover && !IsInCover()) InputAim();
}

void CharacterMotor::UpdateWeaponBlocked() {
  _isWeaponBlocked = false;
  // In cover the wall in front is expected, and the cover plane handles it instead.
  if (IsInCover() || _equippedWeapon.PreventArmLowering || !_equippedWeapon.Gun()) return;
  const Ray line(VirtualHead(), _aimTarget - VirtualHead());
  // Zooming needs less room, so a wall 0.9 m ahead blocks the gun only when not zoomed.
  _isWeaponBlocked =
      Physics::Raycast(line, _wishes.zoom ? kZoomedGunRoom : kGunRoom, Layers::Geometry, Triggers::kIgnore).has_value();
}

void CharacterMotor::PrepareGun() {
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  if (!gun) return;
  gun->Character = this;
  gun->AddErrorThisFrame(MovementError());
  gun->SetBaseErrorMultiplierThisFrame(_wishes.zoom && IsAimingGun() ? ZoomErrorMultiplier : 1);
  // Both directions are compared on the ground plane, so a target high above or below does not
  // count as turned away.
  const bool facesTarget = Angle(Flat(_aimTarget - Position()), Forward()) < AimSettings.MaxAimAngle;
  // The permission is renewed with each call and needs every condition at once. In cover that
  // includes a running cover aim, which is why PullTrigger may have to queue the first shot.
  gun->Allow(IsGunReady() && (!IsInCover() || _coverAim.IsAiming()) && facesTarget && _ik.IsAimingArms());
}

bool CharacterMotor::IsGunAsked() const { return _wishes.aim || _wishes.fire || _wishes.zoom || _postFireAimWait > 0; }

void CharacterMotor::UpdateZoom() {
  const bool isZooming = _wishes.zoom && IsAimingGun();
  // The exchange finds the moment of change, so listeners hear of a zoom once and not on every
  // update.
  if (std::exchange(_wasZooming, isZooming) != isZooming) {
    _zoomListeners.Tell(isZooming ? &ICharacterZoomListener::OnZoom : &ICharacterZoomListener::OnUnzoom);
    (isZooming ? Zoomed : Unzoomed).Invoke();
  }
  // A scope depends on the zoom, so losing the zoom also ends scoping; listeners hear the unzoom
  // first.
  const bool isScoping = isZooming && _wishes.scope;
  if (std::exchange(_wasScoping, isScoping) != isScoping) {
    _zoomListeners.Tell(isScoping ? &ICharacterZoomListener::OnScope : &ICharacterZoomListener::OnUnscope);
    (isScoping ? Scoped : Unscoped).Invoke();
  }
}

// Turns the wishes into aiming and shots. Without a gun, a request for it or free hands, the cover
// aim ends and a waiting shot is cancelled; a gun that is merely not ready leaves the cover aim as
// it is.
void CharacterMotor::UpdateFiring() {
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  if (!gun || !IsGunAsked() || IsBusyWithGrenade()) {
    _coverAim.Leave();
    if (gun) gun->CancelFire();
    return;
  }
  // A trigger that was held for one shot is let go once that has been fired.
  if (gun->HasJustFired()) gun->CancelFire();
  if (!IsGunReady()) return;

  // The gun must have room, the pause after a pump must be over, and a bullet must be loaded. A
  // bullet load in progress stops the shot unless the gun lets it be interrupted.
  const bool canFire = !_isWeaponBlocked && _postPumpDelay == 0 && gun->LoadedBulletsLeft() > 0 &&
                       (!_isLoadingBullet || gun->CanInterruptBulletLoad);
  if (_wishes.fire && canFire) {
    PullTrigger(*gun);
  } else {
    _coverAim.CoverAim();
  }
}

void CharacterMotor::PullTrigger(BaseGun& gun) {
  // UpdateFiring has already checked that an ongoing bullet load may be cut off.
  InterruptBulletLoad();
  if (_wishes.sparedSide) {
    gun.SetFireCondition(*_wishes.sparedSide);
  } else {
    gun.CancelFireCondition();
  }

  // In cover the gun may still be on its way up, so the shot is kept for when it is allowed.
  // Otherwise any kept shot is cancelled before firing now.
  if (IsInCover() && !gun.HasJustFired() && !gun.IsAllowed()) {
    gun.FireWhenReady();
  } else {
    gun.CancelFire();
    gun.TryFireNow();
  }

  if (!IsInCover()) {
    // Behind a tall cover that blocks the aim, the body waits until it has begun a side or back
    // step, rather than aiming into the wall.
    _coverAim.FreeAim();
  } else if (IsStandingInTallCover() && _isAimingThroughCoverPlane && !_sideOffset.IsUsed() && !_backOffset.IsUsed()) {
    _coverAim.WaitAim();
  } else {
    _coverAim.CoverAim();
  }
}

bool CharacterMotor::IsGunRaised() const {
  // During a step the gun stays down until the animation allows aiming, either from its start or
  // after its first half.
  return IsAimingGun() && IsInAimableState() && !IsReloading() && !_isPerformingMelee &&
         (!IsMovingToCoverOffset() || _canAimInThisOffsetAnimationOrIsAtTheEndOfIt);
}

// The pose is corrected whether or not anyone sees it, because the muzzle is where bullets leave.
void CharacterMotor::AimAndRunGun() {
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  if (!gun) {
    _ik.Aim(IK, nullptr, _aimTarget);
    return;
  }
  const Vec3 origin = GunOrigin();
  // The recoil turns the direction but keeps the distance, so the arms follow a displaced point as
  // far away as the real target.
  const Vec3 target = origin + GunDirection() * Distance(origin, _aimTarget);
  // A null gun tells the arms that there is nothing to aim, though the target is still passed on.
  _ik.Aim(IK, IsGunRaised() ? gun : nullptr, target);
  if (!gun->IsActiveAndEnabled()) return;
  // The ray is set up before the gun searches for a target and updates, so both steps come after
  // the current origin and target are known.
  if (IsFiringFromCamera) gun->SetupRaycastThisFrame(origin, target);
  if (_wishes.target) _target = gun->FindCurrentAimedTarget(_wishes.targetLayers.value_or(Layers::Character()));
  gun->UpdateManually();
}

void CharacterMotor::RecoverFromRecoil() {
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  // With no gun the step equals the greatest possible recoil, so both angles return to zero in a
  // single call.
  const float step = gun ? RecoilRecovery * gun->Recoil.RecoveryRate * Time::Delta() : kMostRecoil;
  _verticalRecoil = MoveTowards(_verticalRecoil, 0, step);
  _horizontalRecoil = MoveTowards(_horizontalRecoil, 0, step);
}

}  // namespace Mirelock
