/*
 * Runs an enemy's body once per frame, in the late hook, from the wishes gathered since the last
 * one. A living body settles its timers, aim and equipment first, then chooses between custom
 * action, climb and common movement, and only then moves, bends its spine and runs its gun. A dead
 * one is stopped and stripped of cover, melee and fire. Both paths end in the same cover notice,
 * capsule and animator updates, after which EndFrame forgets the wishes and announces a change
 * between life and death.
 */
#include "scenes/enemies/body/character_motor.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/characters.h"
#include "scenes/enemies/npc.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kLongestCount = 1;     ///< Seconds at which the timers of ground, air and aim stop.
constexpr float kFirstAimReach = 100;  ///< Metres ahead at which a body aims until it is given a target.

// Grows up to kLongestCount and falls back to zero in the first frame in which the condition
// fails.
void CountWhile(bool condition, float& seconds) {
  seconds = condition ? std::min(seconds + Time::Delta(), kLongestCount) : 0;
}

}  // namespace

ENGINE_REGISTER(CharacterMotor);

void CharacterMotor::Describe(Type<CharacterMotor>& type) {
  type.Field("IsAlive", &CharacterMotor::IsAlive);
  type.Field("Speed", &CharacterMotor::Speed);
  type.Field("MoveMultiplier", &CharacterMotor::MoveMultiplier);
  type.Field("CanRun", &CharacterMotor::CanRun);
  type.Field("CanSprint", &CharacterMotor::CanSprint);
  type.Field("GroundThreshold", &CharacterMotor::GroundThreshold);
  type.Field("FallThreshold", &CharacterMotor::FallThreshold);
  type.Field("ObstacleDistance", &CharacterMotor::ObstacleDistance);
  type.Field("Gravity", &CharacterMotor::Gravity);
  type.Field("RecoilRecovery", &CharacterMotor::RecoilRecovery);
  type.Field("IsFiringFromCamera", &CharacterMotor::IsFiringFromCamera);
  type.Field("ZoomErrorMultiplier", &CharacterMotor::ZoomErrorMultiplier);
  type.Field("CrouchHeight", &CharacterMotor::CrouchHeight);
  type.Field("AccelerationDamp", &CharacterMotor::AccelerationDamp);
  type.Field("DeccelerationDamp", &CharacterMotor::DeccelerationDamp);
  type.Field("MaxSlope", &CharacterMotor::MaxSlope);
  type.Field("DamageMultiplier", &CharacterMotor::DamageMultiplier);
  type.Field("IsEquipped", &CharacterMotor::IsEquipped);
  type.Field("Weapon", &CharacterMotor::Weapon);
  type.Field("Weapons", &CharacterMotor::Weapons);
  type.Field("Grenade", &CharacterMotor::Grenade);
  type.Field("IK", &CharacterMotor::IK);
  type.Field("CoverSettings", &CharacterMotor::CoverSettings);
  type.Field("ClimbSettings", &CharacterMotor::ClimbSettings);
  type.Field("VaultSettings", &CharacterMotor::VaultSettings);
  type.Field("JumpSettings", &CharacterMotor::JumpSettings);
  type.Field("RollSettings", &CharacterMotor::RollSettings);
  type.Field("AimSettings", &CharacterMotor::AimSettings);
  type.Field("TurnSettings", &CharacterMotor::TurnSettings);
  type.Field("ShoulderSettings", &CharacterMotor::ShoulderSettings);
  type.Field("HitResponseSettings", &CharacterMotor::HitResponseSettings);

  type.Method("OnHit", &CharacterMotor::OnHit);
  type.Method("NotifySuccessfulHit", &CharacterMotor::NotifySuccessfulHit);

  // For events on clips.
  type.Method("f_连击", &CharacterMotor::f_连击);
  type.Method("f_重击", &CharacterMotor::f_重击);
  type.Method("f_横斩", &CharacterMotor::f_横斩);
  type.Method("f_跳斩", &CharacterMotor::f_跳斩);
  type.Method("Resurrect", &CharacterMotor::Resurrect);
  type.Method("InputGetHit", &CharacterMotor::InputGetHit);
  type.Method("InputClimbStart", &CharacterMotor::InputClimbStart);
  type.Method("InputMidClimb", &CharacterMotor::InputMidClimb);
  type.Method("InputEndClimb", &CharacterMotor::InputEndClimb);
  type.Method("OnCustomAction", &CharacterMotor::OnCustomAction);
  type.Method("OnFinishCustomAction", &CharacterMotor::OnFinishCustomAction);
}

CharacterMotor& CharacterMotor::Of(const Animator& animator) { return *animator.GetComponent<CharacterMotor>(); }

void CharacterMotor::Die() {
  if (!IsAlive) return;
  // The NPC's event goes out while IsAlive is still true, whereas the health listeners are told
  // after it has turned false. The Died event follows later, from EndFrame.
  if (const Ref<NPC> npc = GetComponent<NPC>()) npc->DieEvent.Invoke();
  IsAlive = false;
  _healthListeners.Tell(&ICharacterHealthListener::OnDead);
}

void CharacterMotor::Resurrect() {
  // A living body gets through only while a resurrection is pending, which clears the flag if
  // IsAlive was set in the meantime.
  if (IsAlive && !_isResurrecting) return;
  _isResurrecting = false;
  IsAlive = true;
  _healthListeners.Tell(&ICharacterHealthListener::OnResurrect);
}

void CharacterMotor::InputResurrect() {
  // IsAlive stays false until Resurrect is called, so the pending flag is what keeps repeated
  // requests from setting the trigger again.
  if (IsAlive || _isResurrecting) return;
  _isResurrecting = true;
  _animator->SetTrigger("Resurrect");
}

void CharacterMotor::InputProcess(const CharacterProcess& process) {
  _isInProcess = true;
  _process = process;
  if (!process.AnimationTrigger.empty()) _animator->SetTrigger(process.AnimationTrigger);
}

void CharacterMotor::OnCreated() {
  _capsule = GetComponent<CapsuleCollider>();
  _body = GetComponent<RigidBody>();
  _animator = GetComponent<Animator>();
  _actor = GetComponent<Actor>();
  CollectListeners();
  _feet.Setup(*_animator);
  _ik.Setup(*_animator);

  _defaultCapsuleHeight = _capsule->Height();
  _defaultCapsuleCenter = _capsule->Center().y;
  // Inactive children are included, so that a collider which is switched on later does not push
  // against the body's own capsule either.
  for (const Ref<Collider> collider : GetComponentsInChildren<Collider>(Inactive::kInclude)) {
    if (collider != _capsule) Physics::IgnoreCollision(_capsule, collider);
  }
  // A body that starts out dead must not raise Died at the end of its first frame.
  _wasAlive = IsAlive;
  _lastCoverCheckPosition = Position();
  UpdateBodyAngles();
  EquipAtOnce();
}

void CharacterMotor::OnEnabled() { UpdateRegistration(); }

void CharacterMotor::OnLateFrame() {
  UpdateRegistration();
  if (IsAlive) {
    UpdateAlive();
  } else {
    UpdateDead();
  }
  NotifyCoverChange();
  updateCapsule();
  UpdateAnimator();
  EndFrame();
}

void CharacterMotor::OnDisabled() {
  // Without this reset, UpdateRegistration would see no change when the body is enabled again, and
  // would leave it unregistered.
  _isRegistered = false;
  Characters::Unregister(this);
}

void CharacterMotor::OnDestroyed() {
  // No late hook follows to report the change, so the cover is left and the notice given here.
  InputLeaveCover();
  NotifyCoverChange();
}

void CharacterMotor::CollectListeners() {
  _physicsListeners.Collect(*this);
  _weaponChangeListeners.Collect(*this);
  _zoomListeners.Collect(*this);
  _gunListeners.Collect(*this);
  _successfulHitListeners.Collect(*this);
  _toolListeners.Collect(*this);
  _heightListeners.Collect(*this);
  _walkListeners.Collect(*this);
  _coverListeners.Collect(*this);
  _healthListeners.Collect(*this);
}

void CharacterMotor::UpdateRegistration() {
  // IsAlive is a public field that can change without Die or Resurrect, so the registration
  // follows its value rather than those calls. The exchange stores the new state and returns the
  // old one, and nothing happens while they agree.
  if (std::exchange(_isRegistered, IsAlive) == IsAlive) return;
  if (IsAlive) {
    Characters::Register(this);
  } else {
    Characters::Unregister(this);
  }
}

void CharacterMotor::UpdateAlive() {
  _target = nullptr;
  _isMoving = _currentMovement.IsMoving();
  _isCrouching = _wishes.crouch && !IsInLowCover();
  // With nothing to aim at or face, the aim point is renewed each frame, 100 metres ahead of the
  // head, and so turns with the body.
  if (!_hasAimTarget && !_bodyTarget) _aimTarget = VirtualHead() + Forward() * kFirstAimReach;
  ApplyWeaponAimingMode();
  UpdateTimers();
  UpdatePendingPump();
  UpdateBodyAngles();
  ApplyGravity();
  UpdateWeaponBlocked();

  UpdateEquipment();
  PrepareGun();
  UpdateGrenade();
  updateCoverPlane();
  // A custom action shuts out climbing, cover updates, walking and firing, but MoveAndRotate below
  // still runs.
  if (IsPerformingCustomAction()) {
    _potentialCover = nullptr;
  } else if (_isClimbing) {
    UpdateClimb();
  } else {
    UpdateCommon();
  }

  if (Time::Delta() > 0 && !_isClimbing) MoveAndRotate();
  UpdateMirror();
  // The lean comes before AimAndRunGun and the flinch after it, so the gun is handled on a spine
  // already bent, and the jolt is not corrected away in the same frame.
  _ik.Bend(WantedLean(), _isPerformingMelee ? _verticalMeleeAngle : 0);
  AimAndRunGun();
  _ik.UpdateFlinch();
  RecoverFromRecoil();
  updateFeet();

  // While the body lives, one of the first two timers is zero after this step. All three stand
  // still while it is dead.
  CountWhile(_isGrounded, _groundTimer);
  CountWhile(!_isGrounded, _nogroundTimer);
  CountWhile(IsAimingGun(), _aimTimer);
}

void CharacterMotor::UpdateDead() {
  // Runs in every frame of death, so whatever sets these flags or the velocity in between is
  // undone again.
  _isWeaponBlocked = _isCrouching = _isMoving = false;
  _body->SetVelocity(kZero);
  updateGround();
  InputLeaveCover();
  InterruptMelee();
  if (const Ref<BaseGun> gun = _equippedWeapon.Gun()) gun->Allow(false);
}

void CharacterMotor::UpdateTimers() {
  for (float* const timer :
       {&_getHitWait, &_weaponGrabTimer, &_postFireAimWait, &_postPumpDelay, &_sprintAnimationOffDelay})
    Util::CountDown(*timer);
  // The sprinting pose lasts until its delay has run out, not just until the wish to sprint ends.
  if (_sprintAnimationOffDelay == 0) _useSprintingAnimation = false;
  _coverUpdateTimer += Time::Delta();
}

void CharacterMotor::UpdateCommon() {
  UpdateCoverWhenDue();
  if (_wishes.climb) StartClimb(*_wishes.climb);

  updateRolling();
  // A roll suspends aiming from cover, zoom, melee and firing, while walking and vertical movement
  // go on below.
  if (!_isRolling) {
    _coverAim.Update();
    UpdateZoom();
    UpdateMelee();
    UpdateFiring();
  }
  // Such a process pins the body in place but leaves the aiming and firing above untouched. The
  // ground is checked here because the return skips UpdateVertical.
  if (_isInProcess && !_process.CanMove) {
    _currentMovement = {};
    _localMovement = kZero;
    _movementInput = 0;
    updateGround();
    return;
  }
  UpdateWalk();
  UpdateVertical();
}

void CharacterMotor::EndFrame() {
  _wasAimingGun = IsAimingGun();
  // Cleared only after everything in the frame has read them, so a wish that is not repeated lasts
  // for one late hook.
  _wishes = {};
  HoldOrClearMovement();
  // Compares with the end of the last frame: a body that dies and is resurrected within one frame
  // raises neither event. The new state is stored before the event goes out, so if a handler
  // changes IsAlive again, the next frame reports it.
  if (std::exchange(_wasAlive, IsAlive) != IsAlive) (IsAlive ? Resurrected : Died).Invoke();
}

}  // namespace Mirelock
