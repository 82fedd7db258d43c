// Finding the ground, staying on it and falling; the capsule's height; footsteps.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/layers.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kProbeHeight = 0.4F;  ///< Metres above the feet from which the ground is felt for.
constexpr float kLevelAlignment = 0.99F;
constexpr float kLeastSlope = 20;                 ///< Degrees.
constexpr float kSlopeGapPerDegree = 1.0F / 200;  ///< Metres by which a slope lifts the capsule off the point below it.
constexpr float kSteepestClimb = 26;              ///< Degrees.
constexpr float kSinkSpeed = 0.5F;                ///< Metres a second.
constexpr float kSinkRate = 20;                   ///< Share of the gap closed in a second, so that it is not overshot.
constexpr float kSinkDelayAfterJump = 0.1F;       ///< Seconds.
constexpr float kLeastAirTime = 0.3F;
constexpr float kJumpDelayAfterLanding = 0.2F;
constexpr float kFallSpeed = 1;  ///< Metres a second.
constexpr float kFallSpeedAfterJump = 4;
constexpr float kEdgeReach = 0.1F;  ///< Metres below the feet.
constexpr float kEdgeSlideSpeed = 3;
constexpr int kEdgeProbes = 8;
constexpr float kCapsuleRate = 10;
constexpr float kHeightTolerance = 0.005F;  ///< Metres.
constexpr float kFirstStepDelay = 0.2F;     ///< Seconds on the ground.

// Starts above the feet so that the ray still meets ground into which the feet have sunk a little.
// The hit's distance therefore includes `kProbeHeight`, which callers must subtract.
std::optional<RaycastHit> GroundBelow(Vec3 feet, float depth) {
  return Physics::Raycast({feet + kUp * kProbeHeight, kDown}, depth + kProbeHeight, Layers::Geometry,
                          Triggers::kIgnore);
}

}  // namespace

float CharacterMotor::CurrentHeight() const { return _capsule->Height(); }

void CharacterMotor::updateGround() {
  const bool wasGrounded = _isGrounded;
  // While `_ignoreFallTimer` runs there is no probe: the body counts as grounded, on level ground,
  // with no gap to close.
  const auto ground = _ignoreFallTimer > 0 ? std::nullopt : GroundBelow(Position(), GroundThreshold);
  _isGrounded = ground || _ignoreFallTimer > 0;
  _groundNormal = ground ? ground->normal : kUp;
  // An upward part of 0.99 is a tilt of about 8 degrees; anything flatter is taken as `MinSlope`.
  _slope = _groundNormal.y > kLevelAlignment ? MinSlope : Angle(_groundNormal, kUp);
  _isOnSlope = _slope > kLeastSlope;
  // At 30 degrees the allowance is 10 / 200 = 0.05 m. A hit at 0.47 m then leaves a gap of 0.47 -
  // 0.4 - 0.05 = 0.02 m.
  const float allowance = _isOnSlope ? (_slope - kLeastSlope) * kSlopeGapPerDegree : 0;
  _groundGap = ground ? std::max(ground->distance - kProbeHeight - allowance, 0.0F) : 0;

  // A landing is reported only on the change from air to ground, and only after 0.3 seconds
  // without ground, so a small step down is not announced as one.
  if (!_isGrounded || wasGrounded || !IsAlive || _nogroundTimer < kLeastAirTime) return;
  _physicsListeners.Tell(&ICharacterPhysicsListener::OnLand);
  _nextJumpTimer = kJumpDelayAfterLanding;
  Landed.Invoke();
}

void CharacterMotor::ApplyGravity() {
  // On the ground no gravity builds up; `applyVelocityToTheGround` holds the body down instead. A
  // jump gets gravity even while the ground is still within reach.
  if ((_isGrounded && !_isJumping) || _isClimbing) return;
  _body->SetVelocity(_body->Velocity() + kDown * (Gravity * Time::Delta()));
}

void CharacterMotor::UpdateVertical() {
  // The timer is counted down before `updateGround` reads it, and the checks below rely on the
  // `_isGrounded` found in this same call.
  Util::CountDown(_ignoreFallTimer);
  updateGround();
  UpdateJump();
  if (_isGrounded) {
    _isFalling = false;
    return;
  }
  // A jump has to come down faster than 4 m/s before it turns into a fall, so the end of an
  // ordinary jump keeps its own animation.
  const float fallSpeed = _isJumping ? kFallSpeedAfterJump : kFallSpeed;
  if (!_isFalling && _body->Velocity().y < -fallSpeed && !HasGroundWithin(FallThreshold)) {
    _animator->SetTrigger("Fall");
    _isFalling = true;
  }
  SlideOffEdge();
}

bool CharacterMotor::HasGroundWithin(float depth) const { return GroundBelow(Position(), depth).has_value(); }

// The capsule's round foot can hang on a ledge while there is nothing under its middle.
void CharacterMotor::SlideOffEdge() {
  // Sums the directions in which the rim of the foot finds support, so it points to the side that
  // holds the body up; the slide goes the opposite way. With ground only at 0 degrees the body
  // moves towards 180 at 3 m/s and keeps its vertical speed. With no support found the sum is zero
  // and nothing is changed.
  Vec3 towardsEdge = kZero;
  for (int probe = 0; probe < kEdgeProbes; ++probe) {
    const Vec3 direction = Util::HorizontalVector(360.0F * static_cast<float>(probe) / kEdgeProbes);
    if (GroundBelow(Position() + direction * _capsule->Radius(), kEdgeReach)) towardsEdge += direction;
  }
  const Vec3 away = -Normalized(towardsEdge);
  const Vec3 velocity = _body->Velocity();
  if (away != kZero && !_isJumping) _body->SetVelocity(away * kEdgeSlideSpeed + kUp * velocity.y);
}

void CharacterMotor::applyVelocityToTheGround(Vec3 velocity) {
  if (_isOnSlope) {
    velocity = FromToRotation(kUp, _groundNormal) * velocity;
    // Positive uphill. Downhill it is negative, so descents are never slowed here.
    const float climb = -Util::VerticalAngle(velocity);
    if (climb >= kSteepestClimb) {
      // Speed fades from full at 26 degrees to nothing at `MaxSlope`; halfway between them, half
      // is left. The direction is then held at 26 degrees upwards.
      const float speed = Length(velocity) * (1 - InverseLerp(kSteepestClimb, MaxSlope, climb));
      velocity = Euler(-kSteepestClimb, Util::HorizontalAngle(velocity), 0) * kForward * speed;
    }
  }
  // Closes the gap to the ground gently: a gap of 0.01 m gives 0.2 m/s, and from 0.025 m on the
  // cap of 0.5 applies. The wait keeps a jump that has just begun from being pulled back down.
  if (_jumpTimer > kSinkDelayAfterJump) velocity.y -= std::min(_groundGap * kSinkRate, kSinkSpeed);
  _body->SetVelocity(velocity);
}

// The first case that holds wins, so a roll begun while crouching takes the roll's height. From
// the middle of a climb its own height no longer applies.
float CharacterMotor::TargetCapsuleHeight() const {
  if (_isClimbing && _normalizedClimbTime < 0.5F) return CurrentClimbSettings().CapsuleHeight;
  if (_isJumping && _jumpTimer < JumpSettings.HeightDuration) return JumpSettings.CapsuleHeight;
  if (_isRolling) return RollSettings.CapsuleHeight;
  if (_isCrouching) return CrouchHeight;
  if (IsLow()) return IsAiming() ? CoverSettings.LowAimCapsuleHeight : CoverSettings.LowCapsuleHeight;
  return _defaultCapsuleHeight;
}

void CharacterMotor::updateCapsule() {
  _capsule->SetTrigger(!IsAlive);
  if (IsAlive) {
    const Mirelock::ClimbSettings& climb = CurrentClimbSettings();
    // The collider is off only during the part of a climb from `CollisionOff` to `CollisionOn`.
    _capsule->SetEnabled(!_isClimbing || _normalizedClimbTime < climb.CollisionOff ||
                         _normalizedClimbTime > climb.CollisionOn);
  }
  if (!std::exchange(_hasToldStandingHeight, true)) {
    _heightListeners.Tell(&ICharacterHeightListener::OnStandingHeight, _defaultCapsuleHeight);
    StandingHeightChanged.Invoke(_defaultCapsuleHeight);
  }

  // Every change rebuilds the body's shape, so the approach has to end.
  const float target = TargetCapsuleHeight();
  if (_capsule->Height() == target) return;
  float height = Util::Lerp(_capsule->Height(), target, kCapsuleRate);
  if (std::abs(height - target) < kHeightTolerance) height = target;
  const Vec3 center = _capsule->Center();
  _capsule->SetHeight(height);
  // Lowers the centre by half of the lost height, so the bottom stays where it is. Shrinking from
  // 1.8 to 1.2 lowers the centre by 0.3.
  _capsule->SetCenter({center.x, _defaultCapsuleCenter - (_defaultCapsuleHeight - height) / 2, center.z});
  _heightListeners.Tell(&ICharacterHeightListener::OnCurrentHeight, height);
  CurrentHeightChanged.Invoke(height);
}

void CharacterMotor::updateFeet() {
  if (!_isGrounded || _isFalling || _isJumping || _isClimbing) return;
  // Runs before the delay is checked, so steps are still followed just after touching down and
  // only their report is dropped.
  const std::optional<Vec3> step = _feet.Update();
  if (!step || _groundTimer <= kFirstStepDelay) return;
  _physicsListeners.Tell(&ICharacterPhysicsListener::OnFootstep, *step);
  Stepped.Invoke();
}

}  // namespace Mirelock
