// Rolling, jumping and climbing.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kRollIntoCoverField = 160;  ///< Degrees.
constexpr float kRollStartAngle = 60;
constexpr float kJumpStartAngle = 10;
constexpr float kLongestJumpCount = 999;  ///< Seconds.
constexpr float kLowestClimb = 0.75F;     ///< Metres.
constexpr float kClimbGrace = 0.2F;       ///< Seconds after a climb during which the body counts as grounded.

}  // namespace

// Records only the intention; updateRolling starts the roll once the body has turned far enough.
void CharacterMotor::InputRoll(float angle) {
  if (_isRolling || _isIntendingToRoll || IsPerformingCustomAction() || _isPerformingMelee || _isGettingHit ||
      _equippedWeapon.IsHeavy)
    return;
  if (IsInCover() && _cover.Main->IsFrontField(angle, kRollIntoCoverField)) return;
  // A low cover is kept only for a roll along it; one away from it would be pulled back.
  if (IsInTallCover() || (IsInCover() && !_cover.Main->IsFrontField(angle, 360 - CoverSettings.ExitBack)))
    _cover.Clear();
  _isIntendingToRoll = true;
  _rollAngle = angle;
}

// Leaves a wish that UpdateJump takes up when the body is grounded and the pause between jumps is
// over.
void CharacterMotor::InputJump(float angle, float forwardMultiplier) {
  if (_isIntendingToJump || _isRolling || _equippedWeapon.IsHeavy) return;
  _wishes.jump = true;
  _jumpAngle = angle;
  _jumpForwardMultiplier = forwardMultiplier;
}

void CharacterMotor::InputClimbOrVault(Ref<Mirelock::Cover> cover) {
  if (!_equippedWeapon.PreventClimbing) _wishes.climb = cover;
}

void CharacterMotor::updateRolling() {
  // Checked again here because a heavy weapon may have been equipped since the roll was asked for.
  if (_equippedWeapon.IsHeavy) _isIntendingToRoll = false;
  // The intention waits while the body turns: for a roll towards 90 degrees, a yaw of 0 is too far
  // off, and a yaw of 30 is just enough.
  if (!_isIntendingToRoll || std::abs(DeltaAngle(Yaw(), _rollAngle)) > kRollStartAngle) return;
  _animator->SetTrigger("Roll");
  _isRolling = true;
  _isIntendingToRoll = false;
}

void CharacterMotor::UpdateJump() {
  _jumpTimer = std::min(_jumpTimer + Time::Delta(), kLongestJumpCount);
  Util::CountDown(_nextJumpTimer);
  // From here the jump is an intention of its own, which outlasts the wish until the body faces
  // within 10 degrees of the jump angle.
  if (_wishes.jump && _isGrounded && !_isJumping && _nextJumpTimer == 0) _isIntendingToJump = true;
  if (!_isIntendingToJump || std::abs(DeltaAngle(Yaw(), _jumpAngle)) > kJumpStartAngle) return;

  _isIntendingToJump = false;
  _isJumping = true;
  _jumpTimer = 0;
  _cover.Clear();
  _animator->SetTrigger("Jump");
  _animator->SetFloat("JumpSpeed", _jumpForwardMultiplier);
  // Replaces the whole velocity, so earlier speed is not carried into the jump. A forward
  // multiplier of 0 gives a jump straight up.
  _body->SetVelocity(Util::HorizontalVector(_jumpAngle) * (_jumpForwardMultiplier * JumpSettings.Speed) +
                     kUp * JumpSettings.Strength);
  _physicsListeners.Tell(&ICharacterPhysicsListener::OnJump);
  Jumped.Invoke();
}

void CharacterMotor::StartClimb(Mirelock::Cover& cover) {
  const float height = cover.Top() - Position().y;
  // Height is measured from the feet, and 0.75 m or less is refused without asking the cover: a
  // top at 1.9 with the feet at 1.2 leaves 0.7, so nothing starts.
  const CoverClimb kind = height > kLowestClimb ? cover.GetClimbAt(Position()) : CoverClimb::No;
  if (kind == CoverClimb::No) return;
  _cover.Clear();
  _isClimbing = true;
  _isVaulting = kind == CoverClimb::Vault;
  _normalizedClimbTime = 0;
  _climbDirection = cover.Forward();
  Owner()->SetForward(_climbDirection);
  _animator->SetBool("IsVault", _isVaulting);
  _animator->SetFloat("ClimbHeight", height);
  _animator->SetTrigger("Climb");
}

// Drives the body by the animation's own velocity, scaled per axis, with an extra push along the
// climb direction between PushOn (included) and PushOff (excluded).
void CharacterMotor::UpdateClimb() {
  const Mirelock::ClimbSettings& climb = CurrentClimbSettings();
  Vec3 velocity = _animator->Velocity() * Vec3(climb.HorizontalScale, climb.VerticalScale, climb.HorizontalScale);
  if (_normalizedClimbTime >= climb.PushOn && _normalizedClimbTime < climb.PushOff)
    velocity += _climbDirection * climb.Push;
  _body->SetVelocity(velocity);
  // Renewed in each climbing frame, so the grace runs from the last of them.
  _ignoreFallTimer = kClimbGrace;
  // Only a vault can end in a fall, and only from its halfway point on, when there is no ground
  // within FallThreshold. The grace is then dropped, since it would count the falling body as
  // grounded.
  if (!_isVaulting || _normalizedClimbTime < 0.5F || HasGroundWithin(FallThreshold)) return;
  _animator->SetTrigger("Fall");
  _isClimbing = false;
  _isFalling = true;
  _ignoreFallTimer = 0;
}

}  // namespace Mirelock
