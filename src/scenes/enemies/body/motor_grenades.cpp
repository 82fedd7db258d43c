// Taking out and throwing grenades.

#include <array>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/grenade.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kThrowStartAngle = 30;  ///< Degrees that the body may still be off when it winds up.

/// A hidden copy of `source`, held as the hand's own grenade `place` is, or else in the `grip`.
Ref<SceneObject> HoldCopy(Ref<SceneObject> source, Ref<SceneObject> place, Ref<SceneObject> grip) {
  // No source means an empty hand, which the callers have to allow for.
  if (!source) return nullptr;
  const Ref<SceneObject> copy = Instantiate(source, place ? place->Parent() : grip);
  // Position and rotation come from the hand's own grenade, but the scale stays that of the copy,
  // so a grenade of another size is not distorted.
  if (place) copy->SetLocalPose(place->LocalPosition(), place->LocalRotation(), copy->LocalScale());
  copy->SetActive(false);
  return copy;
}

}  // namespace

void CharacterMotor::InputTakeGrenade(Ref<SceneObject> grenade) {
  if (HasGrenadeInHand() || (!grenade && !PotentialGrenade())) return;
  RebuildHeldGrenades(grenade);
  _isGrenadeTakenOut = true;
  _animator->SetTrigger("TakeGrenade");
}

// Without a usable grenade the path has length 0, and the overload below then throws nothing.
void CharacterMotor::InputThrowGrenade(Vec3 target, Ref<SceneObject> grenade) {
  std::array<Vec3, GrenadePath::kMaxPoints> path;
  const int length = CalculateGrenadePath(target, path, grenade);
  InputThrowGrenade(std::span(path).first(length), Grenade.Step, grenade);
}

// Recovers the starting velocity from the first stretch of the path. Two points 0.5 apart with a
// step of 0.05 give a speed of 10. A path of fewer than two points has no direction and is
// ignored.
void CharacterMotor::InputThrowGrenade(std::span<const Vec3> path, float step, Ref<SceneObject> grenade) {
  if (path.size() >= 2) InputThrowGrenade(path[0], (path[1] - path[0]) / step, grenade);
}

// Only prepares the throw. `UpdateGrenade` starts the animation once the body has turned far
// enough, and `InputThrow` then lets go. A throw already under way is not replaced.
void CharacterMotor::InputThrowGrenade(Vec3 origin, Vec3 velocity, Ref<SceneObject> grenade) {
  if (_isThrowing || !IsAlive || (!grenade && !PotentialGrenade())) return;
  RebuildHeldGrenades(grenade);
  _isThrowing = true;
  _isGrenadeTakenOut = _hasBeganThrowAnimation = false;
  InputPossibleImmediateTurn();
  _throwOrigin = origin;
  _throwVelocity = velocity;
  _throwAngle = Util::HorizontalAngle(velocity);
  // In cover, a throw towards the cover's front turns the body to the cover's forward angle; the
  // grenade itself still flies by `_throwVelocity`.
  _throwBodyAngle = IsInCover() && _cover.Main->IsFront(_throwAngle) ? _cover.ForwardAngle() : _throwAngle;
}

void CharacterMotor::InputThrow() {
  // The second flag keeps a release from counting before this throw's own animation has been
  // started.
  if (_isThrowing && _hasBeganThrowAnimation) ReleaseGrenade(true);
}

Ref<Grenade> CharacterMotor::PotentialGrenade() const {
  const Ref<SceneObject> held = Grenade.Right ? Grenade.Right : Grenade.Left;
  return held ? held->GetComponent<Mirelock::Grenade>() : nullptr;
}

int CharacterMotor::CalculateGrenadePath(Vec3 target, std::span<Vec3> path, Ref<SceneObject> grenade) const {
  const Ref<Mirelock::Grenade> thrown = grenade ? grenade->GetComponent<Mirelock::Grenade>() : PotentialGrenade();
  if (!thrown) return 0;
  const Quat facing = AngleAxis(Util::HorizontalAngle(target - Position()), kUp);
  // The hand's offset is turned to face the target rather than the body's present yaw, so the path
  // is right even before the body has turned.
  const Vec3 origin = Position() + facing * (IsLow() ? Grenade.CrouchOrigin : Grenade.StandingOrigin);
  return GrenadePath::Calculate(
      origin, target, {Grenade.MaxVelocity, Grenade.Gravity, Grenade.Step, thrown->Timer, thrown->Bounciness}, path);
}

// Replaces the copies in both hands. A grenade passed in goes into both; otherwise each hand
// copies its own, and may stay empty.
void CharacterMotor::RebuildHeldGrenades(Ref<SceneObject> grenade) {
  for (const Ref<SceneObject> old : {_leftGrenade, _rightGrenade}) DestroyImmediately(old);
  _leftGrenade = HoldCopy(grenade ? grenade : Grenade.Left, Grenade.Left, _animator->Bone("LeftGrip"));
  _rightGrenade = HoldCopy(grenade ? grenade : Grenade.Right, Grenade.Right, _animator->Bone("RightGrip"));
  // The left hand throws if it alone has a copy, or if both have one and the body stands at the
  // left in cover.
  _isGoingToThrowLeft = _leftGrenade && (!_rightGrenade || IsStandingLeftInCover());
}

void CharacterMotor::UpdateGrenade() {
  if (const Ref<SceneObject> held = _isGoingToThrowLeft ? _leftGrenade : _rightGrenade)
    held->SetActive(HasGrenadeInHand());

  // The difference is taken round the circle: a yaw of 350 and a throw at 10 are 20 degrees apart,
  // which is near enough.
  const bool facesThrow = std::abs(DeltaAngle(Yaw(), _throwBodyAngle)) <= kThrowStartAngle;
  if (_isThrowing && !_hasBeganThrowAnimation && !internalIsGrenadeAnimation && facesThrow) {
    _hasBeganThrowAnimation = true;
    _animator->SetTrigger("ThrowGrenade");
  }
  // Waits until the grenade no longer keeps the body busy, then settles the facing in cover once.
  if (!_hasThrown || IsBusyWithGrenade()) return;
  _hasThrown = false;
  if (IsInCover()) FollowAimInCover(_throwBodyAngle);
}

// Lets go of the grenade, either thrown or, when `OnHit` interrupts the throw, merely dropped. The
// throw is marked as over even if the hand turns out to be empty.
void CharacterMotor::ReleaseGrenade(bool isPushed) {
  // Taking the object out of its field gives up the hand's hold on it; otherwise the next
  // `RebuildHeldGrenades` would destroy a grenade in flight.
  const Ref<SceneObject> object = std::exchange(_isGoingToThrowLeft ? _leftGrenade : _rightGrenade, nullptr);
  _isThrowing = false;
  _hasThrown = true;
  if (!object) return;
  object->SetParent(nullptr);
  object->SetActive(true);
  if (const Ref<RigidBody> body = object->GetComponent<RigidBody>()) {
    // A kinematic body does not respond to velocity, so this has to precede the push.
    body->SetKinematic(false);
    const Vec3 push = Normalized(Util::HorizontalVector(_throwBodyAngle) + kUp) * Grenade.MaxVelocity;
    if (isPushed) body->SetVelocity(body->Velocity() + push);
  }
  if (const Ref<Mirelock::Grenade> grenade = object->GetComponent<Mirelock::Grenade>()) {
    grenade->Activate(_actor);
    grenade->Fly(_throwOrigin, isPushed ? _throwVelocity : kZero, Grenade.Gravity, Grenade.Step);
  }
}

}  // namespace Mirelock
