#pragma once

#include "engine/navigation/nav_path.h"
#include "scenes/enemies/mind/ai_base.h"

namespace Mirelock {

/// Turns the mind's orders to move into the motor's inputs: along paths, away from things and round them.
class AIMovement : public AIBase {
 public:
  enum class Mode { none = 0, inDirection = 1, toPosition = 2, fromPosition = 3, circle = 4 };

  float RollTriggerDistance = 2;  ///< A sprint away from something nearer than this begins with a roll.
  float CircleDelay = 2;          ///< Seconds before blocked circling turns round.

  static void Describe(engine::Type<AIMovement>& type);

  engine::Vec3 Destination() const { return _mode == Mode::toPosition ? _target : Position(); }

 private:
  void OnFrame() override;
  void OnDisabled() override { _mode = Mode::none; }

  template <int kHalfSpeeds>
  void MoveTo(engine::Vec3 destination);
  template <int kHalfSpeeds>
  void MoveInDirection(engine::Vec3 direction);
  void ToRunFrom(engine::Vec3 danger);
  void ToSprintFrom(engine::Vec3 danger);
  void ToKeepSprintingFrom(engine::Vec3 danger);
  void ToCircle(engine::Vec3 threat);
  void ToStopMoving() { _mode = Mode::none; }
  void ToCrouch() { _isCrouching = true; }
  void ToStopCrouching() { _isCrouching = false; }
  void OnThreatPosition(engine::Vec3 position);

  void KeepDirection();
  void Approach();
  void CheckReachable();
  void Arrive(engine::Vec3 goal);
  void FollowPath();
  void Flee(engine::Vec3 away);
  void Circle(engine::Vec3 sideways);
  void UpdatePath();
  bool HasSegment() const { return _currentPathIndex + 1 < _path.corners.size(); }
  engine::Vec3 WayBackToSegment() const;
  bool IsWalkable(engine::Vec3 direction) const;
  void Step(engine::Vec3 direction, float speed, bool maySideStep);
  /// Without looking.
  void Move(engine::Vec3 direction, float speed);
  void Report(engine::Vec3 direction, float sameAbove);

  Mode _mode = Mode::none;
  engine::Vec3 _target;  ///< The destination, or what is fled from or circled.
  float _speed = 1;
  float _inDirectionLeft = 0;
  engine::NavPath _path;
  size_t _currentPathIndex = 0;  ///< The corner last passed.
  engine::Vec3 _direction;       ///< As last reported.
  int _side = 0;                 ///< Of a side-step or of circling; 0 while undecided.
  int _futureCircleDirection = 0;
  float _circleWait = 0;
  int _runningAwayFramesLeft = 0;  ///< 0 for a flight without an end.
  bool _isCrouching = false;
  bool _isMoving = false;
  bool _hasCheckedIfReachable = false;
};

}  // namespace Mirelock
