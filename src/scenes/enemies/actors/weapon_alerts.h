#pragma once

#include "engine/scene/component.h"
#include "scenes/enemies/weapons/weapon_listeners.h"

// The noises of weapons, in the name of whoever holds them. Every field is a range in metres.

namespace Mirelock {

/// The noises of the gun beside it.
class GunAlerts : public engine::Component, public IGunListener {
 public:
  float Fire = 20;
  float EmptyFire = 20;
  float Reload = 10;

  static void Describe(engine::Type<GunAlerts>& type);

  void OnFire(float /*delay*/) override { Raise(Fire); }
  void OnEmptyFire() override { Raise(EmptyFire); }
  void OnPump() override { Raise(Reload); }
  void OnRechamber() override { Raise(Reload); }
  void OnEject() override { Raise(Reload); }
  void OnMagazineLoadStart() override { Raise(Reload); }

 private:
  void Raise(float range) const;
};

/// The noises of the melee weapon beside it.
class MeleeAlerts : public engine::Component, public IMeleeListener {
 public:
  float Attack = 0;
  float Hit = 20;
  float Moment = 0;

  static void Describe(engine::Type<MeleeAlerts>& type);

  void OnMeleeAttack() override { Raise(Attack); }
  void OnMeleeHit() override { Raise(Hit); }
  void OnMeleeMoment() override { Raise(Moment); }

 private:
  void Raise(float range) const;
};

}  // namespace Mirelock
