#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

// What a component beside a `CharacterMotor` inherits to be told of the body's doings. The motor collects its listeners
// when it is created.

namespace Mirelock {

class Cover;
struct Hit;

/// Hears of the feet.
class ICharacterPhysicsListener {
 public:
  virtual void OnLand() {}
  virtual void OnFootstep(engine::Vec3 /*position*/) {}
  virtual void OnJump() {}

 protected:
  ~ICharacterPhysicsListener() = default;
};

/// Hears when a weapon is drawn or put away.
class ICharacterWeaponChangeListener {
 public:
  virtual void OnWeaponChangeStart() {}
  virtual void OnWeaponChange() {}

 protected:
  ~ICharacterWeaponChangeListener() = default;
};

/// Hears when the sights go up and down.
class ICharacterZoomListener {
 public:
  virtual void OnZoom() {}
  virtual void OnUnzoom() {}
  virtual void OnScope() {}
  virtual void OnUnscope() {}

 protected:
  ~ICharacterZoomListener() = default;
};

/// Hears when a held trigger starts and stops firing.
class ICharacterGunListener {
 public:
  virtual void OnStartGunFire() {}
  virtual void OnStopGunFire() {}

 protected:
  ~ICharacterGunListener() = default;
};

/// Hears of the blows that this character lands on other motors.
class ICharacterSuccessfulHitListener {
 public:
  virtual void OnSuccessfulHit(const Hit& hit) = 0;

 protected:
  ~ICharacterSuccessfulHitListener() = default;
};

/// Hears when a tool has been used.
class ICharacterToolListener {
 public:
  virtual void OnToolUsed(bool isAlternate) = 0;

 protected:
  ~ICharacterToolListener() = default;
};

/// Hears of the capsule's height.
class ICharacterHeightListener {
 public:
  virtual void OnStandingHeight(float /*value*/) {}
  virtual void OnCurrentHeight(float /*value*/) {}

 protected:
  ~ICharacterHeightListener() = default;
};

/// Hears of each change of gait.
class ICharacterWalkListener {
 public:
  virtual void OnStop() {}
  virtual void OnWalk() {}
  virtual void OnRun() {}
  virtual void OnSprint() {}

 protected:
  ~ICharacterWalkListener() = default;
};

/// Hears when the held cover changes.
class ICharacterCoverListener {
 public:
  virtual void OnEnterCover(engine::Ref<Cover> /*cover*/) {}
  virtual void OnLeaveCover() {}

 protected:
  ~ICharacterCoverListener() = default;
};

/// Hears of death and of coming back.
class ICharacterHealthListener {
 public:
  virtual void OnDead() {}
  virtual void OnResurrect() {}

 protected:
  ~ICharacterHealthListener() = default;
};

}  // namespace Mirelock
