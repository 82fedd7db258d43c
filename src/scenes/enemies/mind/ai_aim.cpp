/*
 * Keeps two goals, one for the body and one for the weapon, and turns both into motor input each
 * frame. Messages bound by name in Describe set the goals, and a goal stays until another replaces
 * it. PointOf makes a goal into a point in the world, TurnBody and TurnAimTo move toward it, and
 * HandAimToMotor passes on the result. While the aim scans, Sweep swings it about a scan angle in
 * place of a fixed point.
 */
#include "scenes/enemies/mind/ai_aim.h"

#include "engine/prelude.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/mind/ai_util.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kAhead = 8;
constexpr float kSnapAhead = 10;
constexpr float kScanAhead = 100;
constexpr float kSlowAimDelay = 0.5F;
constexpr float kHeightChangeSeconds = 3;
constexpr float kEyeHeight = 1.5F;
constexpr float kSweepJumpDegrees = 20;
constexpr float kRecentreDegrees = 30;
constexpr std::array<float, 4> _snaps = {0, -90, 90, 180};

}  // namespace

void AITargetSettings::Describe(Type<AITargetSettings>& type) {
  type.Field("Min", &AITargetSettings::Min);
  type.Field("Max", &AITargetSettings::Max);
}

ENGINE_REGISTER(AIAim);

template <AIAim::AimMode kMode, bool kSlow>
void AIAim::Turn(Vec3 value) {
  _body = {kMode, value, kSlow};
  // An aim that has no goal yet follows the body. One that has a goal keeps it, so the body can
  // turn while the weapon stays on its target.
  if (_aim.mode == AimMode::none) _aim = _body;
}

template <AIAim::AimMode kMode, bool kSlow>
void AIAim::Aim(Vec3 value) {
  _aim = {kMode, value, kSlow};
  // A slow aim first holds still for half a second, and a quick one cancels any hold that is left.
  _aimDelay = kSlow ? kSlowAimDelay : 0;
  if (_body.mode == AimMode::none) _body = _aim;
}

void AIAim::Describe(Type<AIAim>& type) {
  type.Field("Speed", &AIAim::Speed);
  type.Field("SlowSpeed", &AIAim::SlowSpeed);
  type.Field("MinScanDuration", &AIAim::MinScanDuration);
  type.Field("MaxScanDuration", &AIAim::MaxScanDuration);
  type.Field("MinScanDistance", &AIAim::MinScanDistance);
  type.Field("MinSweepDuration", &AIAim::MinSweepDuration);
  type.Field("MaxSweepDuration", &AIAim::MaxSweepDuration);
  type.Field("SweepFOV", &AIAim::SweepFOV);
  type.Field("AccuracyError", &AIAim::AccuracyError);
  type.Field("Target", &AIAim::Target);
  type.Method("ToTurnAt", &AIAim::Turn<AimMode::position, false>);
  type.Method("ToTurnTo", &AIAim::Turn<AimMode::direction, false>);
  type.Method("ToSlowlyTurnAt", &AIAim::Turn<AimMode::position, true>);
  type.Method("ToSlowlyTurnTo", &AIAim::Turn<AimMode::direction, true>);
  type.Method("ToAimAt", &AIAim::Aim<AimMode::position, false>);
  type.Method("ToAimTo", &AIAim::Aim<AimMode::direction, false>);
  type.Method("ToSlowlyAimAt", &AIAim::Aim<AimMode::position, true>);
  type.Method("ToSlowlyAimTo", &AIAim::Aim<AimMode::direction, true>);
  type.Method("ToTarget", &AIAim::ToTarget);
  type.Method("ToScan", &AIAim::ToScan);
  type.Method("ToFaceWalkDirection", &AIAim::ToFaceWalkDirection);
  type.Method("ToTurnToWalkDirection", &AIAim::ToTurnToWalkDirection);
  type.Method("OnWalkDirection", &AIAim::OnWalkDirection);
}

void AIAim::OnCreated() {
  AIBase::OnCreated();
  // The aim starts ahead of the body, not on it, since the angles toward it need a direction.
  _currentAim = Position() + Forward();
  _currentTargetHeight = _targetHeight = Random::Range(Target.Min, Target.Max);
  _targetHeightTime = Now();
}

void AIAim::ToTarget(const ActorTarget& target) {
  _target = target;
  _body = _aim = {AimMode::actor};
}

void AIAim::ToScan() {
  // Asked before the mode is overwritten, so that repeated requests do not restart a scan that is
  // under way.
  if (_aim.mode != AimMode::scan) FindNewScanDirection();
  _body = _aim = {AimMode::scan};
}

void AIAim::OnWalkDirection(Vec3 direction) {
  _walkDirection = direction;
  const float angle = Util::HorizontalAngle(direction);
  // A scan is recentred on the walk only after more than one unit of travel since the last time,
  // so small steps do not keep resetting it. The direction itself is stored in every case, for
  // TurnBody and PointOf.
  if (_aim.mode != AimMode::scan || DistanceTo(_lastWalkPosition) <= 1) return;
  if (std::abs(DeltaAngle(_scanAngle, angle)) <= kRecentreDegrees) return;
  _lastWalkPosition = Position();
  BeginScan(angle);
  _sweepDelta = 0;
}

void AIAim::OnFrame() {
  if (!IsAlive()) return;
  DriftTargetHeight();
  if (_body.mode == AimMode::none) Turn<AimMode::direction, false>(Forward());
  // The body goes first, because it may pick a new scan angle that Sweep then uses in the same
  // frame.
  TurnBody();
  if (_aim.mode == AimMode::scan) {
    Sweep();
  } else {
    TurnAimTo(PointOf(_aim));
  }
  HandAimToMotor();
  Util::CountDown(_aimDelay);
}

void AIAim::DriftTargetHeight() {
  // The height is drawn again every three seconds, so the aim wanders over the target: with the
  // defaults, between 0.5 and 0.8 of its height.
  if (Now() - _targetHeightTime > kHeightChangeSeconds) {
    _targetHeightTime = Now();
    _targetHeight = Random::Range(Target.Min, Target.Max);
  }
  _currentTargetHeight = Util::Lerp(_currentTargetHeight, _targetHeight, 1);
}

// Apart from the actor and position modes, the point is measured from the body's present place, so
// it moves along with the body and the direction holds. In a scan this is the middle of the sweep,
// which the body faces while the weapon swings.
Vec3 AIAim::PointOf(const Goal& goal) const {
  switch (goal.mode) {
    case AimMode::actor: return _target.Position + _target.RelativeTopPosition * _currentTargetHeight;
    case AimMode::position: return goal.value;
    case AimMode::walk: return Position() + _walkDirection.value_or(Forward()) * kAhead;
    case AimMode::scan: return Position() + Util::HorizontalVector(_scanAngle) * kScanAhead;
    default: return Position() + goal.value * kAhead;
  }
}

void AIAim::TurnBody() {
  if (_body.mode == AimMode::scan) {
    // Only a scanning body uses up this time. If the body is given another goal while the aim
    // scans on, no new direction is drawn here.
    _scanLeft -= Time::Delta();
    if (_scanLeft <= 0) FindNewScanDirection();
  }
  Vec3 point = PointOf(_body);
  // The legs only walk ahead, sideways or backwards. In cover the body must face the threat itself, to peek at it.
  if (_walkDirection && !_motor->IsInCover()) {
    const float walk = Util::HorizontalAngle(*_walkDirection);
    const float wanted = Util::HorizontalAngle(point - Position());
    // Picks the quarter turn from the walk that lies nearest to the wanted angle. Walking at 30
    // degrees and wanting 100, the choices are 30, -60, 120 and 210, and 120 wins by a gap of 20.
    // On a tie the earlier entry wins, so 45 degrees off the walk still faces ahead.
    const float snap =
        std::ranges::min(_snaps, {}, [=](float turn) { return std::abs(DeltaAngle(walk + turn, wanted)); });
    point = Position() + Util::HorizontalVector(walk + snap) * kSnapAhead;
  }
  const float rate = _body.slow ? SlowSpeed : Speed;
  // A body that faces its walk turns at twice the rate.
  _motor->SetBodyTarget(point, _body.mode == AimMode::walk ? rate * 2 : rate);
}

void AIAim::TurnAimTo(Vec3 wanted) {
  // In cover with nothing raised there is no visible aim to swing, so it jumps to the goal and
  // ignores the delay.
  if (_motor->IsInCover() && !_motor->IsAimingGun() && !_motor->IsAimingTool()) {
    _currentAim = wanted;
  } else if (_aimDelay <= 0) {
    const Vec3 current = _currentAim - Position();
    const Vec3 goal = wanted - Position();
    const float turn = DeltaAngle(Util::HorizontalAngle(current), Util::HorizontalAngle(goal)) +
                       DeltaAngle(Util::VerticalAngle(current), Util::VerticalAngle(goal));
    _currentAim = turn > 0 ? Position() + Slerp(current, goal, _aim.slow ? SlowSpeed : Speed) : wanted;
  }
}

void AIAim::HandAimToMotor() {
  const Vec3 way = _currentAim - Position();
  // A positive product means that the aim points into the cover, and the body has to look round an
  // end of it.
  if (_motor->IsInTallCover() && Dot(way, _motor->Cover()->Forward()) > 0) {
    // Only the side is chosen here. The motor leans round that corner, so the aim can stay on the target.
    const bool near_left = _motor->IsNearLeftCorner();
    // Near both corners, the side toward which the aim leans decides. Near neither, the right is
    // taken.
    if (near_left && (!_motor->IsNearRightCorner() || Dot(way, _motor->Cover()->Left()) > 0)) {
      _motor->InputStandLeft();
    } else {
      _motor->InputStandRight();
    }
  }
  _motor->SetAimTarget(_currentAim);
  if (const Ref<BaseGun> gun = _motor->EquippedWeapon().Gun()) gun->AddErrorThisFrame(AccuracyError);
}

void AIAim::BeginScan(float angle) {
  _scanAngle = angle;
  _scanLeft = Random::Range(MinScanDuration, MaxScanDuration);
  _sweepDuration = Random::Range(MinSweepDuration, MaxSweepDuration);
}

void AIAim::FindNewScanDirection() {
  // The new angle must be set before the offset is measured from it.
  BeginScan(AIUtil::RandomUnobstructedAngle(Position() + kUp * kEyeHeight, _scanAngle, SweepFOV, MinScanDistance));
  const float offset = DeltaAngle(_scanAngle, Util::HorizontalAngle(_currentAim - Position()));
  _sweepDirection = offset >= 0 ? -1 : 1;
  // The sweep starts where the weapon already points, and heads back toward the middle. With an
  // FOV of 30 and an aim 6 degrees past the new angle, the share is 21 / 30 = 0.7 and the
  // direction is -1.
  _sweepDelta = InverseLerp(-SweepFOV / 2, SweepFOV / 2, offset);
}

void AIAim::Sweep() {
  // A share of 0.5 looks along the scan angle itself, and 0.7 of 30 degrees looks 6 degrees past
  // it.
  const float angle = _scanAngle + (_sweepDelta - 0.5F) * SweepFOV;
  const Vec3 wanted = Position() + Util::HorizontalVector(angle) * kScanAhead;
  // A wide gap, as after another goal, is closed by turning. A narrow one is just the sweep's own
  // progress and is set directly.
  if (std::abs(DeltaAngle(angle, Util::HorizontalAngle(_currentAim - Position()))) >= kSweepJumpDegrees) {
    TurnAimTo(wanted);
  } else {
    _currentAim = wanted;
  }
  _sweepDelta += Time::Delta() * _sweepDirection / _sweepDuration;
  if (std::abs(_sweepDelta) >= 1) _sweepDirection = -Sign(_sweepDelta);
  _motor->InputAim();
}

}  // namespace Mirelock
