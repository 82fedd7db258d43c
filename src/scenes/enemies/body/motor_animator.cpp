// Everything that the animator is told in each frame.

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/base_gun.h"
#include "scenes/enemies/weapons/base_melee.h"

using namespace engine;

namespace Mirelock {
namespace {

// Seconds of damping.
constexpr float kQuick = 0.05F;
constexpr float kSmooth = 0.1F;
constexpr float kArmLiftDamp = 0.14F;
constexpr float kCoverSideDamp = 0.2F;
constexpr float kSpeedDampUnit = 0.1F;
constexpr float kDirectionDampUnit = 0.02F;

constexpr float kLeastWalkingInput = 0.5F;

constexpr std::array<Name, 6> kBodyValues{"BodyValue0", "BodyValue1", "BodyValue2",
                                          "BodyValue3", "BodyValue4", "BodyValue5"};

// A damp of 0 writes the value directly, which is how the callers with `atOnce` skip the blend.
void Ease(Animator& animator, Name name, float value, float damp) {
  if (damp > 0) {
    animator.SetFloat(name, value, damp, Time::Delta());
  } else {
    animator.SetFloat(name, value);
  }
}

int GunTypeOf(Ref<BaseGun> gun) {
  if (!gun) return 0;
  return gun->Type == WeaponType::Pistol ? 1 : 2;
}

int MeleeTypeOf(Ref<BaseMelee> melee) {
  if (!melee) return 0;
  switch (melee->Type) {
    case WeaponType::Pistol: return 1;
    case WeaponType::Fist: return 3;
    case WeaponType::Machete: return 4;
    default: return 2;
  }
}

}  // namespace

void CharacterMotor::UpdateAnimator() {
  Animator& animator = *_animator;
  animator.SetBool("IsDead", !IsAlive);
  // The arms' layer gives way to the states that pose the whole body.
  const bool isWholeBody = !IsAlive || _isPerformingMelee || _isGettingHit || _isRolling || _isFalling || _isClimbing;
  // Set before the early return so that the arms' layer also fades out on a dead body. The
  // parameters below keep their last values after death.
  Ease(animator, "ArmsWeight", isWholeBody ? 0 : 1, kQuick);
  if (!IsAlive) return;

  animator.SetFloat("Speed", Speed);
  animator.SetBool("IsFalling", _isFalling && !_isJumping);
  animator.SetBool("IsGrounded", _isGrounded);
  animator.SetBool("HasGrenade", HasGrenadeInHand());
  animator.SetFloat("ThrowAngle", DeltaAngle(_throwBodyAngle, _throwAngle));
  AnimateMovement();
  AnimateWeapon(false);
  AnimateCover(false);
}

void CharacterMotor::AnimateMovement() {
  Animator& animator = *_animator;
  const bool isWalking = _movementInput > kLeastWalkingInput;
  const float damp = isWalking ? AccelerationDamp : DeccelerationDamp;
  // The later rules win over the earlier ones: a body flagged as sprinting that is crouching or in
  // cover is still animated at kWalk.
  float gait = std::min(Length(_localMovement), CharacterMovement::kRun);
  if (_useSprintingAnimation) gait = CharacterMovement::kSprint;
  if (_isCrouching || IsInCover()) gait = CharacterMovement::kWalk;
  // The input scales the gait, so 0.8 at a walk aims for 0.8 of kWalk. An input of 0.5 or less
  // aims for 0 with the deceleration damping.
  Ease(animator, "MovementSpeed", isWalking ? gait * _movementInput : 0, damp * kSpeedDampUnit);

  // Without movement the last direction stays, so a body coming to a halt slows down in the pose
  // it had instead of swinging towards a neutral one. The damping is also shorter here: a damp of
  // 2 means 0.2 s for the speed but 0.04 s for the direction.
  if (const Vec3 direction = Normalized(_localMovement); direction != kZero) {
    Ease(animator, "MovementX", direction.x, damp * kDirectionDampUnit);
    Ease(animator, "MovementZ", direction.z, damp * kDirectionDampUnit);
  }
  animator.SetFloat("Rotation", _turnStep);
  Ease(animator, "SmoothRotation", _turnStep, kQuick);
  Ease(animator, "CrouchToStand", IsLow() ? 0 : 1, kSmooth);
}

// Writes the weapon's pose and state. With `atOnce` the pose weights jump to their targets and
// ImmediateIdle is triggered as well; the regular update passes false.
void CharacterMotor::AnimateWeapon(bool atOnce) {
  Animator& animator = *_animator;
  const float damp = atOnce ? 0 : kSmooth;
  const WeaponPose pose = CurrentPose();
  const auto kind = static_cast<size_t>(pose.kind);
  animator.SetFloat("BodyValue", static_cast<float>(kind));
  // One weight per pose kind: for kind 2, BodyValue2 eases to 1 and the other five to 0, which
  // cross-fades from the previous pose. A kind beyond the six names would leave all the weights at
  // 0, so a new kind needs a name in kBodyValues.
  for (size_t i = 0; i < kBodyValues.size(); ++i) Ease(animator, kBodyValues[i], i == kind ? 1 : 0, damp);
  Ease(animator, "GunVariant", pose.variant, damp);

  const WeaponDescription& weapon = ActiveWeapon();
  animator.SetInteger("GunType", GunTypeOf(weapon.Gun()));
  animator.SetInteger("MeleeType", MeleeTypeOf(weapon.MainMelee()));
  animator.SetBool("HasShield", weapon.Shield != nullptr);
  // Being equipped is not enough: the grab timer must also have run down to zero.
  animator.SetBool("IsWeaponReady", _weaponEquipState == Mirelock::WeaponEquipState::equipped && _weaponGrabTimer == 0);
  animator.SetBool("IsMirrored", _isMirrored);
  animator.SetBool("IsBlocking", IsBlocking());
  animator.SetBool("IsTool", _isUsingWeapon || internalIsToolAnimation);
  animator.SetBool("IsUsingWeapon", _isUsingWeapon);
  animator.SetBool("IsAlternateUse", _isAlternateUse);

  // A wish to lift the arm raises the weapon only in cover, whereas ArmLift below follows that
  // wish anywhere.
  const bool isRaised = IsGunRaised() || IsAimingTool() || (_wishes.armLift && IsInCover());
  Ease(animator, "IdleToAim", isRaised ? 1 : 0, _wishes.immediateAim ? 0 : kQuick);
  Ease(animator, "ArmLift", _wishes.armLift ? 1 : 0, kArmLiftDamp);
  if (_wishes.immediateAim) animator.SetTrigger("ImmediateAim");
  if (atOnce) animator.SetTrigger("ImmediateIdle");
}

// Tells the animator about the cover. TakeWishedCover passes true, so that a body entering cover
// takes its side and height without blending from stale values.
void CharacterMotor::AnimateCover(bool atOnce) {
  Animator& animator = *_animator;
  animator.SetBool("IsInCover", IsInCover());
  animator.SetBool("IsInLowCover", IsInLowCover());
  animator.SetBool("IsInTallLeftCover", IsInTallCover() && _cover.IsStandingLeft());
  animator.SetBool("IsInTallCoverBack", IsStandingInTallCover() && !IsAiming());
  // Outside cover the direction and height are left as they were, since the last side has no
  // meaning there.
  if (!IsInCover()) return;
  Ease(animator, "CoverDirection", static_cast<float>(_cover.Direction), atOnce ? 0 : kCoverSideDamp);
  Ease(animator, "CoverHeight", IsStandingInTallCover() ? 1 : 0, atOnce ? 0 : kSmooth);
}

}  // namespace Mirelock
