/*
 * Adds procedural turns to the hips, spine and chest on top of the pose that the animation left
 * there. Lean, stoop and the aim's weight are smoothed from frame to frame, while the bones are
 * turned afresh, so the steps have to run once in each frame, after the animator. Hit only records
 * a flinch, and UpdateFlinch then plays it out.
 */
#include "scenes/enemies/body/character_ik.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "scenes/enemies/body/motor_settings.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kBendRate = 7;
constexpr float kLeanRoll = 22;         ///< Degrees at the waist.
constexpr float kLeanHipShift = 0.15F;  ///< Metres.
constexpr float kLeastBend = 0.001F;

constexpr float kRaiseTime = 0.22F;    ///< Seconds.
constexpr float kAimTolerance = 0.2F;  ///< Degrees.
constexpr float kWidestTwist = 80;     ///< Degrees.
constexpr float kNearestAimPoint = 3;  ///< Metres; the muzzle cannot turn to a point beside itself.
constexpr float kFlinchTime = 0.35F;   ///< Seconds.

void TurnInWorld(SceneObject& bone, Quat turn) { bone.SetRotation(turn * bone.Rotation()); }

}  // namespace

void CharacterIK::Setup(const Animator& animator) {
  _root = animator.Owner();
  _hips = animator.Bone("Hips");
  _spine = animator.Bone("Spine");
  _chest = animator.Bone("Chest");
}

void CharacterIK::Bend(float lean, float stoop) {
  _lean = Util::Lerp(_lean, lean, kBendRate);
  _stoop = Util::Lerp(_stoop, stoop, kBendRate);
  if (!_hips || !_spine || std::abs(_lean) + std::abs(_stoop) < kLeastBend) return;
  _hips->Translate(_root->Right() * (_lean * kLeanHipShift));
  TurnInWorld(*_spine, AngleAxis(-_lean * kLeanRoll, _root->Forward()) * AngleAxis(_stoop, _root->Right()));
}

void CharacterIK::Aim(const IKSettings& settings, Ref<BaseGun> gun, Vec3 target) {
  _aimWeight = MoveTowards(_aimWeight, gun ? 1.0F : 0.0F, Time::Delta() / kRaiseTime);
  if (!settings.Enabled || !_chest || _aimWeight == 0) return;
  // Read before SolveAim, which turns the chest itself while it searches; the final pose is built
  // from this one.
  const Quat animated = _chest->LocalRotation();
  if (gun) _aimCorrection = SolveAim(settings, *gun, target);
  // Squaring the weight eases the gun in: halfway through the raise, at 0.11 seconds, a quarter of
  // the correction applies.
  _chest->SetLocalRotation(animated * Slerp(kIdentity, _aimCorrection, _aimWeight * _aimWeight));
}

void CharacterIK::UpdateFlinch() {
  Util::CountDown(_flinchWait);
  Util::CountDown(_flinchLeft);
  if (!_spine || _flinchLeft == 0) return;
  // Out quickly, and back slowly.
  const float left = _flinchLeft / kFlinchTime;
  // The sine peaks where `left` is about 0.71, some 0.1 seconds after the hit, and takes the other
  // 0.25 seconds to return to zero.
  TurnInWorld(*_spine, AngleAxis(_flinchStrength * std::sin(left * left * kPi), _flinchAxis));
}

void CharacterIK::Hit(Vec3 normal, float strength, float wait) {
  const Vec3 axis = Normalized(Cross(normal, kUp));
  // A vertical normal is parallel to kUp and gives no axis to turn about, so such a hit causes no
  // flinch.
  if (_flinchWait > 0 || axis == kZero) return;
  _flinchAxis = axis;
  _flinchStrength = strength;
  _flinchLeft = kFlinchTime;
  _flinchWait = wait;
}

bool CharacterIK::IsAimingArms() const { return _aimWeight == 1; }

// Turning the chest also moves the muzzle, so each round leaves a smaller error for the next.
Quat CharacterIK::SolveAim(const IKSettings& settings, const BaseGun& gun, Vec3 target) const {
  const Quat animated = _chest->LocalRotation();
  const Vec3 toTarget = target - _chest->Position();
  if (Length(toTarget) < kNearestAimPoint) target = _chest->Position() + Normalized(toTarget) * kNearestAimPoint;
  for (int round = 0; round < settings.MaxIterations; ++round) {
    const Vec3 wanted = target - gun.Origin();
    if (round >= settings.MinIterations && Angle(gun.Direction(), wanted) < kAimTolerance) break;
    TurnInWorld(*_chest, FromToRotation(gun.Direction(), wanted));
  }
  // Expressed relative to the animated rotation, so that Aim can scale it by weight and apply it
  // to later poses.
  return RotateTowards(kIdentity, Inverse(animated) * _chest->LocalRotation(), kWidestTwist);
}

}  // namespace Mirelock
