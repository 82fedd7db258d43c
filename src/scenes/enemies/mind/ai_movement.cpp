/*
 * Keeps one movement order at a time and turns it into motor input frame by frame. The order
 * messages store a mode, a target and mostly a speed, and OnFrame() hands over to the handler for
 * that mode, so an order lasts until it is replaced, completed, timed out or dropped on death.
 * Walks to a place follow a navigation path, replanned after straying or meeting an obstacle,
 * while flight and circling steer by the place they refer to. Changes of heading and the start and
 * end of movement go out as messages.
 */
#include "scenes/enemies/mind/ai_movement.h"

#include "engine/prelude.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/mind/ai_util.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr int kWalk = 1;  // In halves of the running speed.
constexpr int kRun = 2;
constexpr int kSprint = 4;
constexpr float kDirectionSeconds = 0.3F;
constexpr float kSameTargetDistance = 0.3F;
constexpr float kArrivalDistance = 0.3F;
constexpr float kSlideDistance = 0.2F;
constexpr float kSnapDistance = 0.03F;
constexpr float kSlideRate = 6;
constexpr float kOffPathDistance = 0.5F;
constexpr float kStrayDistance = 0.12F;
constexpr float kCornerDistance = 0.2F;
constexpr float kOnCornerDistance = 0.07F;
constexpr float kClearance = 0.5F;
constexpr int kKeepSprintingFrames = 3;

}  // namespace

ENGINE_REGISTER(AIMovement);

template <int kHalfSpeeds>
void AIMovement::MoveTo(Vec3 destination) {
  // A repeated order within 0.3 of the target changes just the speed and keeps the path. The old
  // target stays too, so two shifts of 0.2 the same way measure 0.4 at the second and lead to a
  // new path.
  const bool is_new = _mode != Mode::toPosition || Distance(destination, _target) > kSameTargetDistance;
  _mode = Mode::toPosition;
  _speed = kHalfSpeeds / 2.0F;
  if (!is_new) return;
  _target = destination;
  UpdatePath();
}

template <int kHalfSpeeds>
void AIMovement::MoveInDirection(Vec3 direction) {
  _mode = Mode::inDirection;
  _speed = kHalfSpeeds / 2.0F;
  // The order runs out after 0.3 seconds, so whoever wants to go on has to repeat it.
  _inDirectionLeft = kDirectionSeconds;
  _direction = Normalized(Flat(direction));
  Message("OnWalkDirection", _direction);
}

void AIMovement::Describe(Type<AIMovement>& type) {
  type.Field("RollTriggerDistance", &AIMovement::RollTriggerDistance);
  type.Field("CircleDelay", &AIMovement::CircleDelay);
  type.Method("ToWalkTo", &AIMovement::MoveTo<kWalk>);
  type.Method("ToRunTo", &AIMovement::MoveTo<kRun>);
  type.Method("ToSprintTo", &AIMovement::MoveTo<kSprint>);
  type.Method("ToWalkInDirection", &AIMovement::MoveInDirection<kWalk>);
  type.Method("ToRunInDirection", &AIMovement::MoveInDirection<kRun>);
  type.Method("ToSprintInDirection", &AIMovement::MoveInDirection<kSprint>);
  type.Method("ToWalkFrom", &AIMovement::ToRunFrom);
  type.Method("ToRunFrom", &AIMovement::ToRunFrom);
  type.Method("ToSprintFrom", &AIMovement::ToSprintFrom);
  type.Method("ToKeepSprintingFrom", &AIMovement::ToKeepSprintingFrom);
  type.Method("ToCircle", &AIMovement::ToCircle);
  type.Method("ToStopMoving", &AIMovement::ToStopMoving);
  type.Method("ToCrouch", &AIMovement::ToCrouch);
  type.Method("ToStopCrouching", &AIMovement::ToStopCrouching);
  type.Method("OnThreatPosition", &AIMovement::OnThreatPosition);
}

void AIMovement::ToRunFrom(Vec3 danger) {
  _mode = Mode::fromPosition;
  _target = danger;
  _side = 0;
  _runningAwayFramesLeft = 0;
}

void AIMovement::ToSprintFrom(Vec3 danger) {
  if (DistanceTo(danger) < RollTriggerDistance) {
    // Right on top of the danger there is no direction away from it, so the roll may go any way
    // round; otherwise it stays in the half circle facing away.
    const float field = DistanceTo(danger) <= 0.01F ? 360 : 180;
    const float away = Util::HorizontalAngle(Position() - danger);
    _motor->InputRoll(AIUtil::RandomUnobstructedAngle(Position() + kUp * kClearance, away, field, 2));
  }
  ToRunFrom(danger);
}

void AIMovement::ToKeepSprintingFrom(Vec3 danger) {
  ToRunFrom(danger);
  // Set after ToRunFrom(), which zeroes it and would leave a flight without an end. Flee() counts
  // it 3, 2, 1, 0 over three frames unless the order is renewed.
  _runningAwayFramesLeft = kKeepSprintingFrames;
}

void AIMovement::ToCircle(Vec3 threat) {
  _mode = Mode::circle;
  _target = threat;
  _side = _futureCircleDirection = 0;
  // Round the end of the threat's cover that is the nearer.
  const std::optional<CoverPoint> hiding = Util::GetClosestCover(threat, 3);
  // With no cover near the threat the side stays 0, and Circle() picks one.
  if (!hiding) return;
  const Vec3 way = hiding->point - Position();
  if (Dot(way, hiding->cover->Forward()) < 2) _side = Dot(way, hiding->cover->Right()) <= 0 ? 1 : -1;
}

void AIMovement::OnThreatPosition(Vec3 position) {
  // A flight with an end is from a grenade, not from the threat.
  if (_mode == Mode::circle || (_mode == Mode::fromPosition && _runningAwayFramesLeft == 0)) _target = position;
}

void AIMovement::OnFrame() {
  // Move() sets the flag again during the frame, so comparing the two values sends one message per
  // start or stop. Death clears the mode first, which makes a moving character report its stop.
  const bool was_moving = std::exchange(_isMoving, false);
  if (!IsAlive()) _mode = Mode::none;
  if (_isCrouching && IsAlive()) _motor->InputCrouch();

  const Vec3 toward = Normalized(Flat(_target - Position()));
  switch (_mode) {
    case Mode::none: break;
    case Mode::inDirection: KeepDirection(); break;
    case Mode::toPosition: Approach(); break;
    case Mode::fromPosition: Flee(-toward); break;
    case Mode::circle: Circle(Cross(toward, kUp)); break;
  }
  if (_isMoving && !was_moving) Message("OnMoving");
  if (was_moving && !_isMoving) Message("OnStopMoving");
}

void AIMovement::KeepDirection() {
  if (IsWalkable(_direction)) Step(_direction, _speed, true);
  _inDirectionLeft -= Time::Delta();
  if (_inDirectionLeft <= 0) _mode = Mode::none;
}

void AIMovement::Approach() {
  // WayBackToSegment() indexes two corners, so HasSegment() has to be tested first.
  if (!HasSegment() || Length(WayBackToSegment()) >= kOffPathDistance) UpdatePath();
  CheckReachable();
  if (_mode != Mode::toPosition) return;

  // A partial path ends at its last corner, not at the target: with four corners the walk counts
  // as arriving from index 2 on, and heads for the last corner instead.
  const bool ends_short = _path.IsValid() && !_path.IsComplete() && _currentPathIndex + 2 >= _path.corners.size();
  const Vec3 goal = ends_short ? _path.corners.back() : _target;
  if (ends_short || Length(Flat(goal - Position())) < kArrivalDistance) {
    Arrive(goal);
  } else {
    FollowPath();
  }
}

void AIMovement::CheckReachable() {
  // Asked once per path; UpdatePath() clears the flag. A partial path that ends within 0.2 of the
  // target still passes as reaching it.
  if (std::exchange(_hasCheckedIfReachable, true) || _path.IsComplete()) return;
  if (_path.corners.empty() || Distance(_path.corners.back(), _target) >= kCornerDistance) {
    Message("OnPositionUnreachable", Vec3(_target));
  }
}

void AIMovement::Arrive(Vec3 goal) {
  goal.y = Position().y;  // The mesh floats a little above the floor.
  const float distance = DistanceTo(goal);
  // At 0.03 or less it snaps into place and the order ends; at 0.1 it slides without Move(), so
  // OnStopMoving already goes out; at 0.25 it still walks.
  if (distance <= kSnapDistance) {
    Owner()->SetPosition(goal);
    _mode = Mode::none;
  } else if (distance < kSlideDistance) {
    _motor->InputImmediateCoverSearch();
    Owner()->SetPosition(Util::Lerp(Position(), goal, kSlideRate));
  } else {
    Move(Normalized(goal - Position()), _motor->IsInCover() ? CharacterMovement::kRun : CharacterMovement::kWalk);
  }
}

void AIMovement::FollowPath() {
  const Vec3 corner = HasSegment() ? _path.corners[_currentPathIndex + 1] : _target;
  const Vec3 way = Flat(corner - Position());
  Vec3 direction = Normalized(way);
  if (HasSegment()) {
    // Where the corner after the next also lies ahead, within about 84 degrees, the next has to be
    // met within 0.07; at sharper turns and at the last corner 0.2 is enough.
    const bool leads_on = _currentPathIndex + 2 < _path.corners.size() &&
                          Dot(direction, Normalized(Flat(_path.corners[_currentPathIndex + 2] - Position()))) > 0.1F;
    const Vec3 back = WayBackToSegment();
    if (Length(back) > kStrayDistance) direction = Normalized(direction + back);
    if (Length(way) < (leads_on ? kOnCornerDistance : kCornerDistance)) ++_currentPathIndex;
  }
  Report(direction, 0.9F);
  Step(direction, _speed, false);
}

void AIMovement::Flee(Vec3 away) {
  _path = {};
  if (IsWalkable(away)) {
    Move(away, CharacterMovement::kRun);
  } else {
    const Vec3 sideways = Cross(-away, kUp);
    const auto is_free = [&](int side) {
      return _motor->IsFreeToMove(sideways * static_cast<float>(side), kClearance, 0.25F);
    };
    // Within one order the side is kept from frame to frame, and changes only when it is blocked
    // and the other is free.
    if (_side == 0) _side = Random::Value() < 0.5F && is_free(1) ? 1 : -1;
    if (!is_free(_side) && is_free(-_side)) _side = -_side;
    if (!is_free(_side)) Message("OnMoveFromFail");
    // Never round the wall towards what it flees: a blocked side is pressed on until the brain decides anew.
    Move(sideways * static_cast<float>(_side), CharacterMovement::kRun);
  }
  Report(away, 0.95F);
  if (_runningAwayFramesLeft > 0 && --_runningAwayFramesLeft == 0) _mode = Mode::none;
}

void AIMovement::Circle(Vec3 sideways) {
  _path = {};
  // A turn once scheduled is carried out even if the way clears in the meantime; with a
  // CircleDelay of 2 it comes about two seconds after the block was met.
  if (_futureCircleDirection != 0) {
    Util::CountDown(_circleWait);
    if (_circleWait <= 0) _side = std::exchange(_futureCircleDirection, 0);
  }
  if (_side == 0) _side = Random::Value() < 0.5F && IsWalkable(sideways) ? 1 : -1;

  const Vec3 direction = sideways * static_cast<float>(_side);
  if (!IsWalkable(direction)) {
    if (!IsWalkable(-direction)) {
      Message("OnCircleFail");
    } else if (_futureCircleDirection == 0) {
      _futureCircleDirection = -_side;
      _circleWait = CircleDelay;
    }
  }
  Step(direction, CharacterMovement::kRun, true);
  Report(direction, 0.95F);
}

void AIMovement::UpdatePath() {
  _path = AIUtil::Path(Position(), _target);
  _currentPathIndex = 0;
  _hasCheckedIfReachable = false;
  if (HasSegment() && Distance(_path.corners[0], _path.corners[1]) > kArrivalDistance) {
    Report(Normalized(Flat(_path.corners[1] - _path.corners[0])), 1);
  }
}

Vec3 AIMovement::WayBackToSegment() const {
  const Vec3 here = Flat(Position());
  return AIUtil::ClosestToSegment(Flat(_path.corners[_currentPathIndex]), Flat(_path.corners[_currentPathIndex + 1]),
                                  here) -
         here;
}

bool AIMovement::IsWalkable(Vec3 direction) const {
  return !AIUtil::IsNavigationBlocked(Position(), Position() + direction);
}

void AIMovement::Step(Vec3 direction, float speed, bool maySideStep) {
  const auto is_free = [this](Vec3 way) { return _motor->IsFree(way, kClearance, 0.25F, false, true); };
  if (!is_free(direction)) {
    const Vec3 right = Cross(kUp, direction);
    if (!maySideStep) {
      // The new path counts from the next frame; this one still moves in the old direction.
      UpdatePath();
    } else if (is_free(right)) {
      direction = right;
    } else if (is_free(-right)) {
      direction = -right;
    }
  }
  Move(direction, speed);
}

void AIMovement::Move(Vec3 direction, float speed) {
  _motor->InputMovement({direction, speed});
  _isMoving = true;
}

// The limit is a cosine: 0.9 ignores turns of less than about 26 degrees, 0.95 those under about
// 18. They are measured from the last reported direction, so a slow turn adds up until it is
// reported.
void AIMovement::Report(Vec3 direction, float sameAbove) {
  if (Dot(direction, _direction) >= sameAbove) return;
  _direction = direction;
  Message("OnWalkDirection", direction);
}

}  // namespace Mirelock
