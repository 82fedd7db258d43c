// Getting the gun clear of the cover: standing up behind a low one, stepping out or back from a tall one.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/layers.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kBelowTop = 0.1F;        ///< Metres under a cover's top at which the aim is tested.
constexpr float kProbeRadii = 4;         ///< The length of that test, in capsule radii.
constexpr float kNearestTarget = 0.01F;  ///< Metres; a target closer than this gives no direction.
constexpr float kPlaneSlack = 5;  ///< Degrees that the aim must clear the cover by before the body steps back in.

// Pitches of the aim over a low cover, in degrees.
constexpr float kStillUpwards = -5;
// The pair kUpwards and kStillUpwards keeps the state from flickering: an aim starts to count as
// upwards beyond -8 degrees but goes on counting until it comes back to -5.
constexpr float kUpwards = -8;
constexpr float kSteep = 25;
// Lower than kSteep for the same reason: a body that steps back at 26 degrees stays back at 22 and
// returns at 20.
constexpr float kStillSteep = 20;
constexpr float kLowCoverField = 190;
constexpr float kMostFieldGain = 70;

// Steps, in metres.
constexpr float kBackStep = 0.4F;
constexpr float kSideStep = 0.25F;
constexpr float kExtraStep = 0.2F;
constexpr float kSideStepAngle = 25;  ///< Degrees of aim across the corner over which the extra step builds up.
constexpr float kZoomMargin = -10;
constexpr float kOutwardMargin = -5;
constexpr float kInnerCorner = 30;
constexpr float kStraightAheadField = 90;

// Normalised times of a step's animation.
constexpr float kStepAllowsAiming = 0.5F;
constexpr float kStepDone = 0.75F;

}  // namespace

// Driven by the step's animation: it slides the body from where setCoverOffsets began the step
// towards the standing point plus both goals. At time 0.5 the body is halfway there.
void CharacterMotor::InputMidCoverOffset(float normalizedTime) {
  if (!IsInCover() || !IsMovingToCoverOffset()) return;
  const Vec3 standing = StandingPoint();
  Owner()->SetPosition(
      Lerp(_initialOffsetPosition, standing + _sideOffset.Goal() + _backOffset.Goal(), normalizedTime));
  // Measured from the standing point read before the move, so the offset holds just the distance
  // stepped away from it.
  _coverOffset = Position() - standing;

  // A step that began with aiming forbidden, such as CornerAim, allows it from here on.
  if (normalizedTime > kStepAllowsAiming) _canAimInThisOffsetAnimationOrIsAtTheEndOfIt = true;
  if (normalizedTime <= kStepDone) return;
  _sideOffset.Finish();
  _backOffset.Finish();
  // Having ended in an offset, the body is clear of the tall wall and may aim freely; after a step
  // back in, neither offset is used and this is skipped.
  if ((_sideOffset.IsUsed() || _backOffset.IsUsed()) && IsStandingInTallCover()) _coverAim.FreeAim();
}

// Decides whether the aim passes through the cover and which offsets follow from that. The ray
// test comes first, then the low cover test, then the recorded angle, as each may change the flag
// that the final choice reads.
void CharacterMotor::updateCoverPlane() {
  // The old value is kept because TestLowCoverPlane applies its looser upward limit only if the
  // aim already went through the plane.
  const bool wasAimingThrough = std::exchange(_isAimingThroughCoverPlane, false);
  if (!IsInCover() || !_equippedWeapon.Gun() || IsReloading()) {
    _coverPlaneAngle.reset();
    setCoverOffsets({}, {});
    return;
  }

  const bool isBlocked = AimRunsIntoGeometry();
  if (isBlocked) {
    _isAimingThroughCoverPlane = true;
    // This angle is remembered so that KeepRecordedPlane can tell later how far the aim has turned
    // since the ray was last blocked.
    _coverPlaneAngle = _horizontalAngle;
  }
  // A gun that is traced from the shoulder starts behind the cover's face, whether or not the short ray reached it.
  const bool isLow = !IsStandingInTallCover();
  // TestLowCoverPlane also writes the flag and the recorded angle, so the order of these operands
  // matters: it must not run for a tall cover.
  const bool isSteep = isLow && (isBlocked || IsFiringFromCamera) && TestLowCoverPlane(wasAimingThrough);
  // A blocked ray has just recorded a fresh angle, so there is nothing older to weigh against it.
  if (!isBlocked) KeepRecordedPlane(isSteep);

  if (!_isAimingThroughCoverPlane || !IsAimingGun()) {
    setCoverOffsets({}, {});
  } else if (isLow) {
    // Behind a low cover the body never steps sideways; it moves 0.4 m back only when aiming
    // steeply down.
    setCoverOffsets({}, isSteep ? WantedOffset(-_cover.Main->Forward() * kBackStep) : std::nullopt);
  } else {
    StepOutOfTallCover();
  }
}

bool CharacterMotor::AimRunsIntoGeometry() const {
  if (!_cover.Main->IsFront(_horizontalAngle)) return false;
  Vec3 origin =
      Position() + Rotation() * (IsStandingInTallCover() ? ShoulderSettings.Standing : ShoulderSettings.Crouching);
  // Without this cap the ray from a shoulder above a low cover would pass over it. With a top at
  // 0.8 m the origin drops from 0.9 to 0.7 m.
  origin.y = std::min(origin.y, _cover.Main->Top() - kBelowTop);
  // Only the horizontal direction is tested, so looking up or down does not change the answer.
  const Vec3 towardsTarget = _bodyTarget ? Flat(*_bodyTarget - origin) : kZero;
  const Ray aim(origin, Length(towardsTarget) > kNearestTarget ? Normalized(towardsTarget)
                                                               : Util::HorizontalVector(_horizontalAngle));
  // The reach is short on purpose of the test: with a radius of 0.3 m, geometry beyond 1.2 m does
  // not count as the cover in the way.
  return Physics::Raycast(aim, kProbeRadii * _capsule->Radius(), Layers::Geometry).has_value();
}

// Answers whether the aim points steeply down over the cover.
bool CharacterMotor::TestLowCoverPlane(bool wasAimingThrough) {
  const bool isGunBelowTop = GunOrigin().y < _cover.Main->Top() + kBelowTop;
  // An upward aim needs no step back, so the recorded angle is dropped. At -6 degrees this holds
  // only if the aim already went through; at -9 it also begins, provided the gun is less than 0.1
  // m above the top.
  if ((_verticalAngle < kStillUpwards && wasAimingThrough) || (_verticalAngle < kUpwards && isGunBelowTop)) {
    _coverPlaneAngle.reset();
    _isAimingThroughCoverPlane = true;
    return false;
  }
  // The accepted field widens as the aim goes down: 190 degrees when level, 210 at a pitch of 10,
  // and 260 from a pitch of 35 on.
  if (!_cover.Main->IsFrontField(_horizontalAngle, kLowCoverField + Clamp(2 * _verticalAngle, 0, kMostFieldGain)))
    return false;
  _isAimingThroughCoverPlane = true;
  // The steep case records no angle, and KeepRecordedPlane drops an older one, so a step back
  // lasts only as long as the pitch asks for it.
  if (_verticalAngle > (_backOffset.IsWanted() ? kStillSteep : kSteep)) return true;
  _coverPlaneAngle = _horizontalAngle;
  return false;
}

// Once the body has stepped out its aim is clear, which alone must not send it back in.
void CharacterMotor::KeepRecordedPlane(bool isSteep) {
  if (!_coverPlaneAngle) return;
  // Multiplying by the cover direction makes outward turns positive on either side. A difference
  // of 3 degrees with direction 1 keeps the plane, while 6, or -6 with direction -1, lets it go.
  const float turnedOutwards = DeltaAngle(*_coverPlaneAngle, _horizontalAngle) * static_cast<float>(_cover.Direction);
  if (turnedOutwards < kPlaneSlack && !isSteep) {
    _isAimingThroughCoverPlane = true;
  } else {
    _coverPlaneAngle.reset();
  }
}

// Gives the step towards the corner the body faces, or nothing if that corner is not open, the
// body is walking another way, or the neighbouring cover forms an inner corner.
CharacterMotor::WantedOffset CharacterMotor::WantedSideOffset() const {
  const int side = _cover.Direction;
  const auto sign = static_cast<float>(side);
  const Mirelock::Cover& cover = *_cover.Main;
  if (!IsByAnOpenCorner(side)) return std::nullopt;
  if (_currentMovement.IsMoving() && _currentMovement.Magnitude >= CharacterMovement::kWalk &&
      !cover.IsTowards(side, Util::HorizontalAngle(_currentMovement.Direction), kOutwardMargin))
    return std::nullopt;
  const Ref<Mirelock::Cover> neighbour = _cover.Adjacent(side);
  if (neighbour && DeltaAngle(cover.Angle(), neighbour->Angle()) * sign >= kInnerCorner) return std::nullopt;

  const float aimedAcross = -DeltaAngle(cover.Angle(), _horizontalAngle) * sign;
  // The step grows with the aim across the corner: 0.25 m at zero or less, 0.33 m at 10 degrees,
  // and 0.45 m from 25 degrees on.
  return cover.Along(side) * (kSideStep + kExtraStep * Clamp01(aimedAcross / kSideStepAngle));
}

void CharacterMotor::StepOutOfTallCover() {
  const WantedOffset side = WantedSideOffset();
  const float margin = _wishes.zoom || _wasZooming ? kZoomMargin : 0;
  // An aim towards the corner needs just the side step. In the other cases the body also moves
  // back from the wall, with or without a side step.
  if (side && _cover.Main->IsTowards(_cover.Direction, _horizontalAngle, margin)) {
    setCoverOffsets(side, {});
    return;
  }
  // One when the aim is square to the wall, zero at 90 degrees from it. At 45 degrees it is 0.5,
  // which gives a back step of 0.5 m.
  const float squareness = Clamp01(1 - std::abs(DeltaAngle(_cover.ForwardAngle(), _horizontalAngle)) / 90);
  setCoverOffsets(side, -_cover.Main->Forward() * (kBackStep + kExtraStep * squareness));
}

// Starts an animated step if one is needed and possible, and otherwise hands the wishes straight
// to the offsets. The lengths can therefore follow the aim without a new animation.
void CharacterMotor::setCoverOffsets(WantedOffset side, WantedOffset back) {
  if (!IsInCover()) {
    ClearCoverOffsets();
    return;
  }
  const bool isPosed = internalIsWalkingAnimation || internalIsCoverAnimation;
  std::optional<CoverStep> step;
  // No step begins while another is under way, the body moves, or it is in neither a walking nor a
  // cover pose.
  if (!IsMovingToCoverOffset() && isPosed && !_currentMovement.IsMoving()) {
    step = ChooseBackStep(side.has_value(), back.has_value());
    // One animation serves both offsets, so a change of the back offset takes precedence and the
    // side is considered only when the back needs none.
    if (!step) step = ChooseSideStep(side.has_value());
  }
  if (!step) {
    _sideOffset.Force(side);
    _backOffset.Force(back);
    if (!IsMovingToCoverOffset()) _canAimInThisOffsetAnimationOrIsAtTheEndOfIt = true;
    return;
  }

  _animator->SetTrigger(step->trigger);
  _animator->SetInteger("CoverOffsetDirection", step->direction);
  _canAimInThisOffsetAnimationOrIsAtTheEndOfIt = step->allowsAiming;
  // InputMidCoverOffset interpolates from this point for the whole step, so it must be taken
  // before the body starts to move.
  _initialOffsetPosition = Position();
  _sideOffset.Begin(side);
  _backOffset.Begin(back);
}

// Picks the animation for a change of the back offset; direction 1 goes into the offset and -1
// comes out of it. An unchanged wish gives no step.
std::optional<CharacterMotor::CoverStep> CharacterMotor::ChooseBackStep(bool wantsSide, bool wantsBack) const {
  const bool isLow = !IsStandingInTallCover();
  if (wantsBack && _backOffset.IsNone()) {
    if (_sideOffset.IsUsed() || isLow) return CoverStep{"StepBack", 1, true};
    if (wantsSide) return CoverStep{"CornerAim", 1, false};
    // A body that already aims keeps its gun up while stepping; one that does not has to raise it
    // from the wall, with aiming held back until the step is half done.
    return _coverAim.IsAiming() ? CoverStep{"StepRight", 1, true} : CoverStep{"WallAim", 1, false};
  }
  if (!wantsBack && _backOffset.IsUsed()) {
    if (wantsSide || isLow) return CoverStep{"StepBack", -1, true};
    const bool isStillAiming = _coverAim.IsAiming() && !_isAimingThroughCoverPlane;
    return isStillAiming ? CoverStep{"StepRight", -1, true} : CoverStep{"WallAim", -1, false};
  }
  return std::nullopt;
}

std::optional<CharacterMotor::CoverStep> CharacterMotor::ChooseSideStep(bool wantsSide) const {
  if (wantsSide == _sideOffset.IsUsed()) return std::nullopt;
  const int direction = wantsSide ? 1 : -1;
  // Going out, the question is whether the gun was up before; going in, whether it is still aimed.
  // If not, the step includes raising or lowering it.
  if (wantsSide ? !_wasAimingGun : !IsAiming()) return CoverStep{"CornerAim", direction, false};
  if (!_cover.Main->IsFrontField(_horizontalAngle, kStraightAheadField)) return CoverStep{"StepRight", direction, true};
  // The same animation is played in the opposite direction when the aim points away from the
  // corner.
  return CoverStep{"StepBack", _cover.Main->IsTowards(_cover.Direction, _horizontalAngle) ? direction : -direction,
                   true};
}

void CharacterMotor::ClearCoverOffsets() {
  _sideOffset = _backOffset = {};
  _coverOffset = kZero;
}

float CharacterMotor::WantedLean() const {
  return _sideOffset.IsUsed() && IsAimingGun()
             ? Sign(Dot(_sideOffset.Target, _cover.In() ? _cover.Main->Right() : kZero))
             : 0;
}

}  // namespace Mirelock
