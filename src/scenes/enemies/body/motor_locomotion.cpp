// Turning the body, and carrying it at the speed of its animation.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kEyesBelowTop = 0.12F;   ///< Metres.
constexpr float kNearestTarget = 0.01F;  ///< Metres; a target closer than this gives no direction.
constexpr float kTurnRateFactor = 0.3F;
constexpr float kLeastTurn = 0.001F;    ///< Degrees.
constexpr float kSteadyAimTime = 0.2F;  ///< Seconds.
constexpr float kBriskInput = 0.5F;
constexpr float kAirBrakeRate = 2;
/// Metres beyond the capsule that a swing's lunge stops short of its target: the blade still meets a man there, and he
/// still sees the whole of his foe rather than the inside of its head.
constexpr float kArmsLength = 0.7F;

}  // namespace

// The first target is taken over at once, as there is nothing to ease from; later ones are
// approached in `MoveAndRotate`. Until an aim target of its own is given, the aim follows the same
// point.
void CharacterMotor::SetBodyTarget(Vec3 point, float turnSpeed) {
  if (!_bodyTarget) _currentBodyTarget = point;
  _bodyTarget = point;
  _bodyTurnSpeed = turnSpeed;
  if (!_hasAimTarget) _aimTarget = point;
  UpdateBodyAngles();
}

bool CharacterMotor::IsLow() const {
  // Low cover makes the body low, except while it throws or aims through the cover's plane, when
  // it has to rise above it.
  return _isCrouching || (IsInLowCover() && !_isThrowing && !(IsAimingGun() && _isAimingThroughCoverPlane));
}

// Uses the standing height even when crouching, so the angles to a target do not jump as the
// capsule shrinks.
Vec3 CharacterMotor::VirtualHead() const { return Position() + kUp * (_defaultCapsuleHeight - kEyesBelowTop); }

float CharacterMotor::Yaw() const { return Util::HorizontalAngle(Forward()); }

void CharacterMotor::UpdateBodyAngles() {
  const Vec3 look = _bodyTarget ? *_bodyTarget - VirtualHead() : Forward();
  // A target almost straight above or below gives no usable heading, so the previous angles are
  // kept.
  if (Length(Flat(look)) < kNearestTarget) return;
  _horizontalAngle = Util::HorizontalAngle(look);
  _verticalAngle = Util::VerticalAngle(look);
}

// The first case that holds wins: a throw overrides a jump, a jump a roll, and a roll a melee
// attack. Out of cover, a sprinting body faces its movement instead of its target.
float CharacterMotor::WantedYaw() const {
  if (_isThrowing) return _throwBodyAngle;
  if (_isJumping || _isIntendingToJump) return _jumpAngle;
  if (_isRolling || _isIntendingToRoll) return _rollAngle;
  if (_isPerformingMelee) return Util::HorizontalAngle(_meleeTarget - Position());
  if (!IsInCover()) {
    const bool isSprinting = _useSprintingAnimation && _currentMovement.IsMoving();
    return isSprinting ? Util::HorizontalAngle(_currentMovement.Direction) : _horizontalAngle;
  }
  const bool isSteppedOut = _sideOffset.IsUsed() || _backOffset.IsUsed();
  const bool isSteppingIn = _sideOffset.IsExiting() || _backOffset.IsExiting();
  // In cover the body follows the target when stepped out, or when aiming and not on its way back
  // in; otherwise it takes the angle the cover asks for.
  return isSteppedOut || (IsAimingGun() && !isSteppingIn) ? _horizontalAngle : _cover.FaceAngle(_isCrouching);
}

void CharacterMotor::UpdateRemainingTurn() {
  // Measured afresh on each update, before the cover methods and the turns below make use of it.
  _horizontalAngleDiff = DeltaAngle(Yaw(), WantedYaw());
  if (!IsInCover()) return;
  if (!IsAiming()) AvoidSweepingThroughCover();
  const bool followsAim = IsAiming() && !_coverAim.LeaveAfterAiming;
  if (followsAim && !_wishes.faceDirection) FollowAimInCover(_horizontalAngle);
  TurnRoundInCover(followsAim);
}

void CharacterMotor::MoveAndRotate() {
  // Gathers the degrees turned in this one call, which `TurnBy` adds up.
  _turnStep = 0;
  UpdateRemainingTurn();
  if (_bodyTarget) _currentBodyTarget = Util::Lerp(_currentBodyTarget, *_bodyTarget, _bodyTurnSpeed);
  if (IsInCover()) stickToCover();

  const Vec3 animated = _animator->Velocity();
  if (IsInCover() && IsMovingToCoverOffset()) {
    // While stepping to or from a cover offset, this method gives the body no speed of its own.
    _body->SetVelocity(kZero);
    if (_canAimInThisOffsetAnimationOrIsAtTheEndOfIt && IsAiming()) {
      Turn(TurnSettings.StandingRotationSpeed);
    } else {
      TurnWithAnimation();
    }
  } else if (_isRolling || _isIntendingToRoll) {
    Turn(RollSettings.RotationSpeed);
    if (_isRolling) MoveWhileRolling(animated);
  } else if (_isJumping || _isIntendingToJump || !_isGrounded) {
    Turn(JumpSettings.RotationSpeed);
  } else if (_isGettingHit) {
    _body->SetVelocity(animated);
    TurnWithAnimation();
  } else if (IsPerformingCustomAction() || (_isPerformingMelee && _useMeleeRootMotion)) {
    // The turn towards the target and the animation's own turn both apply during a melee attack,
    // one after the other.
    if (_isPerformingMelee) Turn(TurnSettings.MeleeAttackRotationSpeed);
    applyVelocityToTheGround(_isPerformingMelee ? StopShortOfMeleeTarget(animated) : animated);
    TurnWithAnimation();
  } else {
    if (TurnsImmediately()) {
      TurnBy(_horizontalAngleDiff);
    } else {
      Turn(GroundTurnSpeed());
    }
    MoveOnGround(animated);
  }
}

// Limits only the part of the velocity that runs towards the target. At 1.05 m with a capsule
// radius of 0.3, there is 0.05 m left; over 0.02 seconds that allows 2.5 m/s, so a lunge closing
// at 4 loses 1.5 and keeps its sideways part. Once within reach, nothing is left for closing in,
// but backing off stays possible.
Vec3 CharacterMotor::StopShortOfMeleeTarget(Vec3 velocity) const {
  const Vec3 offset = Flat(_meleeTarget - Position());
  const float distance = Length(offset);
  // Both tests guard the divisions below against a zero distance and a stopped clock.
  if (distance < kNearestTarget || Time::Delta() <= 0) return velocity;
  const Vec3 towards = offset / distance;
  const float closing = Dot(velocity, towards);
  const float allowed = std::max(0.0F, distance - _capsule->Radius() - kArmsLength) / Time::Delta();
  return closing > allowed ? velocity - towards * (closing - allowed) : velocity;
}

void CharacterMotor::MoveWhileRolling(Vec3 animated) {
  if (_isGrounded) {
    // Takes out the movement along the given normal: beside a potential cover the roll runs along
    // its face, and elsewhere it does not drift sideways.
    applyVelocityToTheGround(ProjectOnPlane(animated, _potentialCover ? _potentialCover->Forward() : Owner()->Right()));
    return;
  }
  const Vec3 velocity = _body->Velocity();
  // In the air only the horizontal speed is eased towards zero; the vertical speed is left to
  // gravity.
  _body->SetVelocity(Util::Lerp(velocity, kUp * velocity.y, kAirBrakeRate));
}

void CharacterMotor::MoveOnGround(Vec3 animated) {
  const Vec3 wished = Normalized(Flat(_currentMovement.Direction));
  Vec3 velocity = kZero;
  if (_movementInput > 0 && IsInCover()) {
    // In cover only movement along the cover's face remains, scaled by how well the animation
    // agrees with the wish. At right angles to the wish it comes to nothing.
    velocity = Project(animated, _cover.Main->Right()) * Dot(Normalized(animated), wished);
  } else if (_movementInput > 0) {
    // In the open the wish sets the direction and the animation the speed, which keeps the feet
    // from sliding. Without a direction the animation supplies both.
    velocity = (wished == kZero ? animated : wished * Length(animated)) * _movementInput;
  }
  // Called even with zero velocity, so that a standing body stops and still settles onto the
  // ground.
  applyVelocityToTheGround(velocity * MoveMultiplier);
}

bool CharacterMotor::TurnsImmediately() const {
  if (_isInProcess) return true;
  if (!_wishes.immediateTurn || _wishes.smoothRotation) return false;
  // In cover a standing body may snap round only while aiming, and in tall cover only after 0.2
  // seconds of it.
  return !IsInCover() || _isCrouching || (IsAimingGun() && (_aimTimer > kSteadyAimTime || IsInLowCover()));
}

float CharacterMotor::GroundTurnSpeed() const {
  if (_isThrowing) return TurnSettings.GrenadeRotationSpeed;
  if (IsInCover()) return IsStandingInTallCover() ? CoverSettings.TallRotationSpeed : CoverSettings.LowRotationSpeed;
  if (IsSprinting()) return TurnSettings.SprintingRotationSpeed;
  if (_equippedWeapon.HasMelee() && !_equippedWeapon.Gun()) return TurnSettings.MeleeIdleRotationSpeed;
  // An armed body turns at the running speed even when it stands still.
  const bool isBrisk = !_equippedWeapon.IsNull() || _movementInput > kBriskInput;
  return isBrisk ? TurnSettings.RunningRotationSpeed : TurnSettings.StandingRotationSpeed;
}

// Each call turns by a share of what remains, so the body slows as it nears the wanted yaw.
void CharacterMotor::Turn(float speed) { TurnBy(Util::Lerp(0, _horizontalAngleDiff, kTurnRateFactor * speed)); }

void CharacterMotor::TurnBy(float degrees) {
  if (std::abs(degrees) < kLeastTurn) return;
  Owner()->SetRotation(AngleAxis(Yaw() + degrees, kUp));
  // Keeps the remainder true for whatever turns next in the same update: of 30 degrees, a turn of
  // 10 leaves 20.
  _horizontalAngleDiff -= degrees;
  _turnStep += degrees;
}

// Turning the forward vector and reading its heading keeps only the yaw of the animation's
// rotation, so the body stays upright.
void CharacterMotor::TurnWithAnimation() { TurnBy(Util::HorizontalAngle(_animator->DeltaRotation() * kForward)); }

}  // namespace Mirelock
