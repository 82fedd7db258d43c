// How a wish to move becomes the gait that the animator plays, in the open and along covers.

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kSprintAnimationLinger = 0.2F;  ///< Seconds.
// Below this a body in the open walks, and from kLeastSprint on it sprints: 0.5 is a walk, 1 a run
// and 1.5 a sprint.
constexpr float kLeastRun = 0.75F;              ///< Magnitudes.
constexpr float kLeastSprint = 1.5F;
constexpr float kLocalMovementRate = 8;
constexpr float kStandstill = 0.01F;
constexpr float kShinHeight = 0.2F;  ///< Share of the capsule's height at which obstacles are felt for.

constexpr float kAwayDistance = 0.5F;     ///< Metres that a body keeps going when it leaves a cover backwards.
constexpr float kIntoCoverField = 90;     ///< Degrees; a movement into this field is only pressing against the cover.
constexpr float kLeastSidewaysAngle = 5;  ///< Degrees.
constexpr float kOffsetPastEnd = 0.1F;    ///< Metres.
constexpr float kTurnedNeighbour = 0.1F;  ///< Degrees.
constexpr float kStillFacingBack = 30;    ///< Degrees.

}  // namespace

// An empty order is dropped while an earlier movement still has to last, whereas a moving one
// replaces it at once. The limits cut the stored copy before the sprint test, so a sprint that is
// not allowed does not start the sprinting animation.
void CharacterMotor::InputMovement(const CharacterMovement& movement) {
  const bool isHeld = _wasCountingInputMovement && _inputMovementTimer < _maxInputMovementHold;
  if (isHeld && !movement.IsMoving()) return;

  _inputMovement = movement;
  float& magnitude = _inputMovement.Magnitude;
  if (!CanSprint) magnitude = Clamp(magnitude, 0, CharacterMovement::kRun);
  if (!CanRun || _equippedWeapon.IsHeavy) magnitude = Clamp(magnitude, 0, CharacterMovement::kWalk);
  if (_inputMovement.IsSprinting()) {
    _useSprintingAnimation = true;
    _sprintAnimationOffDelay = kSprintAnimationLinger;
  }
  _isMoving = _inputMovement.IsMoving();
}

bool CharacterMotor::IsFree(Vec3 direction, float distance, float height, bool coverMeansFree,
                            bool actorMeansFree) const {
  const Ray ray(Position() + kUp * (height * _capsule->Height()), direction);
  // The ray starts on the body's axis, so the capsule's radius is added to count `distance` from
  // its surface.
  return std::ranges::none_of(Physics::RaycastAll(ray, _capsule->Radius() + distance), [&](const RaycastHit& hit) {
    if (hit.object->IsWithin(Owner())) return false;
    // Covers are triggers, so they must be told apart before the trigger test, which would let
    // them pass whatever `coverMeansFree` says.
    if (CoverSearch::GetCover(hit.object)) return !coverMeansFree;
    return !hit.collider->IsTrigger() && !(actorMeansFree && Actors::Get(hit.object));
  });
}

bool CharacterMotor::IsFreeToMove(Vec3 direction) const {
  return IsFreeToMove(direction, ObstacleDistance, kShinHeight);
}

bool CharacterMotor::IsFreeToMove(Vec3 direction, float distance, float height) const {
  return IsFree(direction, distance, height, false, true);
}

void CharacterMotor::MoveAtAngle(float angle, float strength) {
  InputMovement({Util::HorizontalVector(_horizontalAngle + angle) * strength, CharacterMovement::kRun});
}

// The time runs from the first moving order; a later one can lengthen the hold but does not
// restart it. A lone order with a MinDuration of 0 is cleared in the same call.
void CharacterMotor::HoldOrClearMovement() {
  if (_inputMovement.IsMoving()) {
    if (!std::exchange(_wasCountingInputMovement, true)) _inputMovementTimer = _maxInputMovementHold = 0;
    _maxInputMovementHold = std::max(_maxInputMovementHold, _inputMovement.MinDuration);
  }
  if (_inputMovementTimer < _maxInputMovementHold) {
    _inputMovementTimer += Time::Delta();
    return;
  }
  _wasCountingInputMovement = false;
  _inputMovement = {};
}

void CharacterMotor::UpdateWalk() {
  Util::CountDown(_directionChangeDelay);
  _currentMovement = _inputMovement;
  // An order can be held over several frames, in which the weapon may have changed, so the limit
  // is applied again.
  if (_equippedWeapon.IsHeavy)
    _currentMovement.Magnitude = std::min(_currentMovement.Magnitude, CharacterMovement::kWalk);
  // This can supply a movement where there is no order, so it has to come before the test for
  // moving.
  BlendInMovingAway();

  Vec3 local = kZero;
  if (_currentMovement.IsMoving()) {
    const float angle = Util::HorizontalAngle(_currentMovement.Direction);
    // Passing on comes first so that leaving is judged by the neighbour. With the held cover at
    // yaw 0, a right neighbour at 90 and a movement towards 130, the default ExitBack of 120 would
    // end the held cover, but the neighbour is only 40 degrees off and the body stays.
    if (IsInCover()) PassOntoNeighbour(angle);
    if (IsInCover() && WalksOutOfCover(angle)) StartMovingAway();

    const float magnitude = _currentMovement.Magnitude;
    const Vec3 direction = Util::HorizontalVector(angle - Yaw());
    if (!IsInCover()) {
      SetWalkMode(magnitude < kLeastRun ? WalkMode::walk
                                        : (magnitude < kLeastSprint ? WalkMode::run : WalkMode::sprint));
      local = direction * magnitude;
    } else if (WalkAlongCover(angle)) {
      local = direction;
    }
  } else {
    SetWalkMode(WalkMode::none);
  }

  _localMovement = Util::Lerp(_localMovement, local, kLocalMovementRate);
  // The blend only approaches zero, so the small rest is cut off to reach a true standstill.
  if (local == kZero && Length(_localMovement) < kStandstill) _localMovement = kZero;
  _movementInput = std::min(1.0F, 2 * Length(_localMovement));
}

void CharacterMotor::BlendInMovingAway() {
  // Only progress along the away direction counts towards the distance; drifting sideways does not
  // end the phase.
  if (IsInCover() || Dot(Position() - _awayStart, _awayDirection) > kAwayDistance) _isMovingAwayFromCover = false;
  if (!_isMovingAwayFromCover) return;
  // A body that is barred from going on would otherwise push at the obstacle for ever.
  if (!IsFree(_awayDirection, ObstacleDistance, kShinHeight, true, false)) _isMovingAwayFromCover = false;
  if (_currentMovement.IsMoving()) {
    _currentMovement.Direction = Normalized(_currentMovement.Direction + _awayDirection);
  } else {
    _currentMovement = {_awayDirection, CharacterMovement::kWalk};
  }
}

void CharacterMotor::PassOntoNeighbour(float angle) {
  const Ref<Mirelock::Cover> held = _cover.Main;
  const int side = held->IsLeft(angle) ? kLeftSide : kRightSide;
  const Ref<Mirelock::Cover> next = _cover.Adjacent(side);
  if (!next || !next->IsFrontField(angle, 360 - CoverSettings.ExitBack) ||
      !next->IsTowards(side, angle, kLeastSidewaysAngle))
    return;

  const Vec3 feet = Position();
  const bool hasReached =
      IsWithinReach(next) || Distance(next->ClosestPointTo(feet), feet) < Distance(held->ClosestPointTo(feet), feet);
  // An aiming body may also pass on without having reached the neighbour, once it is more than 0.1
  // m beyond the held cover's end.
  const bool leansPastEnd =
      IsAiming() && IsNearCorner(side) && Dot(feet - held->Corner(side, feet.y), held->Along(side)) > kOffsetPastEnd;
  if (!hasReached && !leansPastEnd) return;

  const auto sign = static_cast<float>(side);
  // Multiplying by the side mirrors the left end onto the right: a right neighbour turned by 90
  // and a left one turned by -90 both give 90, an inner corner.
  const bool isInnerCorner = DeltaAngle(held->Angle(), next->Angle()) * sign > 0;
  const float worsening = std::abs(DeltaAngle(next->Angle(), angle)) - std::abs(DeltaAngle(held->Angle(), angle));
  if (isInnerCorner && worsening >= kTurnedNeighbour) return;

  // This has to be read before the move, because the same question is asked again afterwards to
  // notice a change from low to tall.
  const bool wasLow = !IsStandingInTallCover();
  _cover.MoveToAdjacent(side);
  _sideOffset = {};
  _coverOffset = kZero;
  if (wasLow && IsStandingInTallCover() && DeltaAngle(next->Angle(), Yaw()) * sign <= kStillFacingBack)
    _cover.Direction = -side;
}

bool CharacterMotor::WalksOutOfCover(float angle) const {
  // With an ExitBack of 120 the field is 240 degrees wide, so a movement more than 120 degrees off
  // the cover's forward axis leaves it.
  if (!_cover.Main->IsFrontField(angle, 360 - CoverSettings.ExitBack)) return true;
  const int side = _cover.Main->IsLeft(angle) ? kLeftSide : kRightSide;
  return IsAiming() && !_cover.Main->IsFrontField(angle, kIntoCoverField) && IsNearCorner(side) &&
         !_cover.Adjacent(side);
}

void CharacterMotor::StartMovingAway() {
  _isMovingAwayFromCover = true;
  // Leaving blends the movement with the way straight back: walking right along the cover gives a
  // diagonal, right and backwards. The forward axis must be read before the cover is cleared
  // below.
  _awayDirection = Normalized(_currentMovement.Direction - _cover.Main->Forward());
  _awayStart = Position();
  _needToEnterCoverByWalkingToIt = true;
  _cover.Clear();
}

// Returns whether the feet move. Pressing within 45 degrees of the forward axis gives no step, and
// neither does the delay after a turn unless the body aims.
bool CharacterMotor::WalkAlongCover(float angle) {
  _currentMovement.Magnitude = CharacterMovement::kRun;
  if (_cover.Main->IsFrontField(angle, kIntoCoverField)) return false;

  const int side = _cover.Main->IsLeft(angle) ? kLeftSide : kRightSide;
  const bool mayTurn = !IsAimingGun() && !_wishes.faceDirection && !_isRolling &&
                       (_directionChangeDelay == 0 || IsStandingInTallCover());
  // Neither covers nor actors bar a turn here, only other solid obstacles. In tall cover a body
  // may turn back before the delay has run out, which starts the delay anew.
  if (side != _cover.Direction && mayTurn &&
      IsFree(_cover.Main->Along(side), ObstacleDistance, kShinHeight, true, true)) {
    _cover.Direction = side;
    _directionChangeDelay = CoverSettings.DirectionChangeDelay;
    _needsCoverUpdateAfterTurn = true;
  }
  return _directionChangeDelay == 0 || IsAiming();
}

void CharacterMotor::SetWalkMode(WalkMode mode) {
  static constexpr void (ICharacterWalkListener::*kNotices[])() = {
      &ICharacterWalkListener::OnStop, &ICharacterWalkListener::OnWalk, &ICharacterWalkListener::OnRun,
      &ICharacterWalkListener::OnSprint};
  // The table is indexed by the mode's value, so its order must match WalkMode. Listeners hear of
  // changes only, not of each frame.
  if (std::exchange(_lastWalkMode, mode) != mode) _walkListeners.Tell(kNotices[static_cast<int>(mode)]);
}

}  // namespace Mirelock
