#pragma once

namespace Mirelock {

/// A component that is told what the gun beside it does.
class IGunListener {
 public:
  /// The shot counts as fired `delay` seconds from now: a long frame may hold several.
  virtual void OnFire(float /*delay*/) {}
  virtual void OnEmptyFire() {}
  virtual void OnMagazineLoadStart() {}
  virtual void OnEject() {}
  virtual void OnRechamber() {}
  virtual void OnBulletLoadStart() {}
  virtual void OnBulletLoad() {}
  virtual void OnFullyLoaded() {}
  virtual void OnPumpStart() {}
  virtual void OnPump() {}

 protected:
  ~IGunListener() = default;
};

/// A component that is told what the melee weapon beside it does.
class IMeleeListener {
 public:
  virtual void OnMeleeAttack() = 0;
  virtual void OnMeleeHit() = 0;
  virtual void OnMeleeMoment() = 0;

 protected:
  ~IMeleeListener() = default;
};

}  // namespace Mirelock
