// Finding, taking and keeping a cover, and the side of it at which the body stands.

#include "engine/math/random.h"
#include "engine/physics/capsule_collider.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kIdleDrift = 0.1F;      ///< Metres that a body may have moved and still count as idle.
constexpr float kSearchJitter = 0.05F;  ///< Seconds; keeps a crowd from searching in one frame.
constexpr float kWalkInField = 160;     ///< Degrees.
constexpr float kWalkPastEnd = 0.1F;    ///< Metres.
constexpr float kStickTolerance = 0.02F;
constexpr float kStickRate = 10;

// Degrees by which the aim must point to the other side before a body in tall cover changes sides.
constexpr float kSwitchWhileStill = 20;
// While moving, this margin applies whether or not the body is zooming.
constexpr float kSwitchWhileMoving = 50;
constexpr float kSwitchWhileZooming = 60;
constexpr float kBetterNeighbour = 0.1F;

constexpr float kWideTurn = 100;  ///< Degrees.
constexpr float kClearOfFront = 40;
constexpr float kAboutFace = 179;
constexpr float kAboutFaceLeft = 181;

}  // namespace

// The wish must go along with the cover, or the next search could take the same cover again.
void CharacterMotor::InputLeaveCover() {
  _wishes.takeCover = false;
  _cover.Clear();
}

// Setting faceDirection keeps TakeWishedCover from choosing the side anew by the body's yaw.
void CharacterMotor::InputStandLeft() {
  _wishes.faceDirection = true;
  _cover.StandLeft();
}

void CharacterMotor::InputStandRight() {
  _wishes.faceDirection = true;
  _cover.StandRight();
}

// Runs the cover search at intervals that depend on whether the body is idle and whether it is in
// cover. A finished turn, an immediate search or a wish for a cover already found skips the wait.
void CharacterMotor::UpdateCoverWhenDue() {
  const bool isIdle = !_inputMovement.IsMoving() && Distance(Position(), _lastCoverCheckPosition) <= kIdleDrift;
  const CoverUpdateSettings& intervals = CoverSettings.Update;
  const float idleInterval = IsInCover() ? intervals.IdleCover : intervals.IdleNonCover;
  const float movingInterval = IsInCover() ? intervals.MovingCover : intervals.MovingNonCover;

  // Tested before the timer, so that a forbidden cover is left in this very frame.
  if (_equippedWeapon.PreventCovers || _isPerformingMelee || (_isInProcess && _process.LeaveCover)) {
    InputLeaveCover();
    _potentialCover = nullptr;
    return;
  }
  const bool hasTurned = _needsCoverUpdateAfterTurn && _directionChangeDelay == 0;
  const bool isAsked = _wishes.immediateCoverSearch || (_wishes.takeCover && _potentialCover);
  if (_coverUpdateTimer < (isIdle ? idleInterval : movingInterval) && !hasTurned && !isAsked) return;

  // Starting at a random offset shifts the next search: with an interval of 0.3 s and a start of
  // -0.05, it comes after 0.35 s.
  _coverUpdateTimer = Random::Range(-kSearchJitter, kSearchJitter);
  _lastCoverCheckPosition = Position();
  if (hasTurned) _needsCoverUpdateAfterTurn = false;
  updateCover(hasTurned);
}

// Searches, keeps or drops the held cover, then tries to take a new one, in that order, because
// taking depends on the fresh search and on whether the old cover survived. `isForcedToMaintain`
// rechecks the cover even for a body that stands still and aims.
void CharacterMotor::updateCover(bool isForcedToMaintain) {
  const bool wasInCover = IsInCover();
  if (wasInCover && IsMovingToCoverOffset()) return;
  if (!wasInCover) ClearCoverOffsets();

  // Without the offset this is the place at the cover itself, so leaning out to aim does not
  // distort the search.
  const Vec3 position = Position() - _coverOffset;
  if (_isGrounded) {
    _coverSearch.Update(_cover, position, VirtualHead(), _capsule->Radius(), CoverSettings);
  } else {
    _coverSearch.Clear();
  }
  // A body in the air has nothing to measure its cover by, so it keeps the one it held until it lands.
  if (wasInCover && _isGrounded && (isForcedToMaintain || _isMoving || !IsAiming()))
    _cover.Maintain(_coverSearch, position);

  // A cover taken right after `Maintain` let go of the old one is new all the same.
  const bool wasKept = IsInCover();
  _potentialCover = nullptr;
  if (_needToEnterCoverByWalkingToIt) {
    WalkIntoCover(position);
  } else if (!IsInCover()) {
    TakeWishedCover(position);
  }
  SettleIntoCover(wasKept, position);
}

void CharacterMotor::TakeWishedCover(Vec3 position) {
  // Without the wish, the closest cover is only remembered; UpdateCoverWhenDue uses it to answer a
  // later wish at once.
  if (!_wishes.takeCover) {
    _potentialCover = _coverSearch.FindClosest();
    return;
  }
  if (_wishes.climb || !_cover.Take(_coverSearch, position)) return;
  if (!_wishes.faceDirection) _cover.Direction = _cover.Main->IsLeft(Yaw()) ? kLeftSide : kRightSide;
  // Holds back the update that follows a turn, which waits for this delay to reach zero.
  _directionChangeDelay = CoverSettings.DirectionChangeDelay;
  _coverOffset = kZero;
  AnimateCover(true);
}

// Takes the cover first, because its sides and corners are needed for the tests, and lets go of it
// again if the body is not walking into its front or is past its end.
void CharacterMotor::WalkIntoCover(Vec3 position) {
  if (!_cover.Take(_coverSearch, position)) return;
  // Cleared before the tests, so a cover that fails them also uses up the request.
  _needToEnterCoverByWalkingToIt = false;

  const Mirelock::Cover& cover = *_cover.Main;
  const float angle = Util::HorizontalAngle(_currentMovement.Direction);
  const int side = cover.IsLeft(angle) ? kLeftSide : kRightSide;
  const bool isPastEnd =
      _cover.HasCorner(side) && Dot(position - cover.Corner(side, position.y), cover.Along(side)) > kWalkPastEnd;
  const bool isWalkingIn = _currentMovement.IsMoving() && _currentMovement.Magnitude >= CharacterMovement::kWalk;
  if (!isWalkingIn || !cover.IsFrontField(angle, kWalkInField) || isPastEnd) _cover.Clear();
}

void CharacterMotor::SettleIntoCover(bool wasKept, Vec3 position) {
  _crouchCoverPosition.reset();
  if (!IsInCover()) {
    if (_wishes.crouchNearCovers && !_equippedWeapon.IsNull())
      _crouchCoverPosition = _coverSearch.FindClosestCrouchPosition();
    return;
  }
  if (IsInLowCover()) _crouchCoverPosition = position;
  if (wasKept) return;
  // A jump still wished for would clear the cover that has just been taken.
  _wishes.jump = false;
  if (_wishes.stopAimingWhenEnteringCover) {
    _coverAim.ImmediateLeave();
  } else if (IsAiming()) {
    _coverAim.FreeAim();
  }
}

void CharacterMotor::NotifyCoverChange() {
  // Stores the current cover and compares the previous one, so each change is told once. Going
  // straight from one cover to another tells of entering the new one, without a leave in between.
  if (std::exchange(_lastNotifiedCover, _cover.Main) == _cover.Main) return;
  if (IsInCover()) {
    _coverListeners.Tell(&ICharacterCoverListener::OnEnterCover, _cover.Main);
    EnteredCover.Invoke(_cover.Main);
  } else {
    _coverListeners.Tell(&ICharacterCoverListener::OnLeaveCover);
    ExitedCover.Invoke();
  }
}

Vec3 CharacterMotor::StandingPoint() const {
  const float radius = _capsule->Radius();
  const bool usesCorners =
      _cover.IsTall() ? CoverSettings.CanUseTallCorners && _isMoving : CoverSettings.CanUseLowCorners;
  // At an open corner the body keeps its radius from the end; elsewhere it may stand right up to
  // it. In tall cover this applies only while moving.
  const auto inset = [&](int side) { return usesCorners && IsByAnOpenCorner(side) ? radius : 0; };
  return _cover.Main->ClosestPointTo(Position() - _coverOffset, inset(kLeftSide), inset(kRightSide),
                                     radius - _cover.Main->Depth());
}

// Draws the body to its standing point plus the side and back offsets. A body moving towards its
// own side without aiming is left alone, so the pull does not fight its steps.
void CharacterMotor::stickToCover() {
  if (_currentMovement.IsMoving() && !IsAiming() &&
      _cover.Main->IsTowards(_cover.Direction, Util::HorizontalAngle(_currentMovement.Direction))) {
    _coverOffset = kZero;
    return;
  }
  const Vec3 standing = StandingPoint();
  const Vec3 target = standing + _sideOffset.Goal() + _backOffset.Goal();
  if (!IsMovingToCoverOffset() && Distance(target, Position()) > kStickTolerance)
    Owner()->SetPosition(Util::Lerp(Position(), target, kStickRate));
  // The offset is what the body really deviates by, not its goal; subtracting it from the position
  // gives back the standing point.
  _coverOffset = Position() - standing;
}

// Picks the side, and in low cover perhaps the neighbouring cover, that suits the aim. In tall
// cover the old side stays until the aim passes the margin, which prevents flipping at the middle.
void CharacterMotor::FollowAimInCover(float angle) {
  const int side = _cover.Main->IsRight(angle) ? kRightSide : kLeftSide;
  if (IsInTallCover()) {
    const bool isZooming = IsAimingGun() && (_wishes.zoom || _wasZooming);
    const float stillMargin = isZooming && !IsByAnOpenCorner(side) ? kSwitchWhileZooming : kSwitchWhileStill;
    if (_cover.Main->IsTowards(side, angle, _isMoving ? kSwitchWhileMoving : stillMargin)) _cover.Direction = side;
    return;
  }

  _cover.Direction = side;
  const Ref<Mirelock::Cover> next = _cover.Adjacent(side);
  if (!IsWithinReach(next)) return;
  // The neighbour must face the aim better by more than 0.1 degrees. With covers facing 0 and 90,
  // an aim at 50 moves over (40 against 50), while one at 45 stays and takes the side away from
  // the neighbour.
  if (std::abs(DeltaAngle(next->Angle(), angle)) >=
      std::abs(DeltaAngle(_cover.ForwardAngle(), angle)) - kBetterNeighbour) {
    _cover.Direction = -side;
    return;
  }
  _cover.MoveToAdjacent(side);
  if (_wishes.aim && IsStandingInTallCover()) _backOffset.State = CoverOffsetState::Using;
}

// Turns the long way round when the short way would sweep a wide arc across the cover's front:
// from 60 degrees, a turn of -120 ends at -60, so it becomes 240, which ends at the same heading.
void CharacterMotor::AvoidSweepingThroughCover() {
  const float turn = _horizontalAngleDiff;
  const float start = DeltaAngle(_cover.ForwardAngle(), Yaw());
  if (std::abs(turn) > kWideTurn && start * (start + turn) < 0 && std::abs(start + turn) > kClearOfFront)
    _horizontalAngleDiff -= 360 * Sign(turn);
}

// Has to follow AvoidSweepingThroughCover, whose choice it may undo: with a Direction of 1 and a
// neighbour within reach, a turn of 240 goes back to -120 unless the body follows its aim.
void CharacterMotor::TurnRoundInCover(bool followsAim) {
  const auto side = static_cast<float>(_cover.Direction);
  const float towardsSide = _horizontalAngleDiff * side;

  // With its back to a wall, a body turns out past the corner at which it stands.
  bool goesOtherWay = IsStandingInTallCover() && !_cover.Main->IsFront(Yaw()) && towardsSide > 90;
  // By a neighbour, it does not turn the long way round that the sweep rule may have chosen.
  if (!followsAim && IsWithinReach(_cover.Adjacent(_cover.Direction)))
    goesOtherWay = goesOtherWay || towardsSide > (_cover.IsStandingRight() ? kAboutFace : kAboutFaceLeft);
  if (goesOtherWay) _horizontalAngleDiff -= 360 * side;
}

// Measures without the cover offset, so stepping out at a corner does not change the answer.
bool CharacterMotor::IsNearCorner(int side) const {
  return _cover.HasCorner(side) &&
         _cover.Main->IsByCorner(side, Position() - _coverOffset, CoverSettings.CornerAimTriggerDistance);
}

bool CharacterMotor::IsByAnOpenCorner(int side) const { return IsNearCorner(side) && _cover.Main->IsOpen(side); }

// Measures from where the body really is, offset included. No neighbour counts as out of reach, so
// callers need no check of their own.
bool CharacterMotor::IsWithinReach(Ref<Mirelock::Cover> neighbour) const {
  return neighbour && Distance(neighbour->ClosestPointTo(Position()), Position()) <= _capsule->Radius();
}

}  // namespace Mirelock
