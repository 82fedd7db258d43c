#pragma once

#include <optional>

#include "scenes/enemies/mind/ai_base.h"

namespace Mirelock {

/// The heights at which an actor is aimed, as shares of its own.
struct AITargetSettings {
  float Min = 0.5F;
  float Max = 0.8F;

  static void Describe(engine::Type<AITargetSettings>& type);
};

/// Turns the body and the weapon toward what the mind asks for, or scans the surroundings.
class AIAim : public AIBase {
 public:
  enum class AimMode { none = 0, actor = 1, position = 2, direction = 3, walk = 4, scan = 5 };

  float Speed = 6;
  float SlowSpeed = 2;
  float MinScanDuration = 3.5F;  ///< Seconds for which one direction is scanned.
  float MaxScanDuration = 5;
  float MinScanDistance = 6;  ///< A scanned direction is free this far.
  float MinSweepDuration = 4;
  float MaxSweepDuration = 6;
  float SweepFOV = 30;
  float AccuracyError = 2;  ///< Degrees.
  AITargetSettings Target;

  static void Describe(engine::Type<AIAim>& type);

 private:
  /// What the body, or the weapon, is to point at.
  struct Goal {
    AimMode mode = AimMode::none;
    engine::Vec3 value;  ///< A position or a direction, by the mode.
    bool slow = false;
  };

  void OnCreated() override;
  void OnFrame() override;

  template <AimMode kMode, bool kSlow>
  void Turn(engine::Vec3 value);
  template <AimMode kMode, bool kSlow>
  void Aim(engine::Vec3 value);
  void ToTarget(const ActorTarget& target);
  void ToScan();
  void ToFaceWalkDirection() { _body = _aim = {AimMode::walk}; }
  void ToTurnToWalkDirection() { _body = {AimMode::walk}; }
  void OnWalkDirection(engine::Vec3 direction);

  engine::Vec3 PointOf(const Goal& goal) const;
  void DriftTargetHeight();
  void TurnBody();
  void TurnAimTo(engine::Vec3 wanted);
  void HandAimToMotor();
  void BeginScan(float angle);
  void FindNewScanDirection();
  void Sweep();

  Goal _body;
  Goal _aim;
  ActorTarget _target;
  engine::Vec3 _currentAim;
  std::optional<engine::Vec3> _walkDirection;
  engine::Vec3 _lastWalkPosition;
  float _aimDelay = 0;
  float _currentTargetHeight = 0;
  float _targetHeight = 0;
  float _targetHeightTime = 0;
  float _scanLeft = 0;
  float _scanAngle = 0;
  float _sweepDelta = 0;
  float _sweepDirection = 1;
  float _sweepDuration = 1;
};

}  // namespace Mirelock
