#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "scenes/enemies/weapons/weapon_listeners.h"

namespace Mirelock {

class BaseGun;

/// Spawns a weapon's effects, and takes them all away when the weapon is put away.
class WeaponEffects : public engine::Component {
 protected:
  static constexpr float kLifetime = 4;  ///< Seconds.

  /// At the weapon, or attached to `anchor`. An empty `effect` does nothing.
  void Spawn(engine::Ref<engine::SceneObject> effect, float lifetime = kLifetime,
             engine::Ref<engine::SceneObject> anchor = nullptr);

 private:
  void OnDisabled() override;

  std::vector<engine::Ref<engine::SceneObject>> _particles;
};

/// The effects of the gun beside it.
class GunEffects : public WeaponEffects, public IGunListener {
 public:
  engine::Ref<engine::SceneObject> Eject;
  engine::Ref<engine::SceneObject> Rechamber;
  engine::Ref<engine::SceneObject> Fire;  ///< Attached to the muzzle.
  engine::Ref<engine::SceneObject> Pump;
  engine::Ref<engine::SceneObject> EmptyFire;
  engine::Ref<engine::SceneObject> Shell;

  static void Describe(engine::Type<GunEffects>& type);

  void OnEject() override { Spawn(Eject); }
  void OnRechamber() override { Spawn(Rechamber); }
  void OnPump() override { Spawn(Pump); }
  void OnEmptyFire() override;
  void OnFire(float delay) override;

 private:
  void OnCreated() override;

  engine::Ref<BaseGun> _gun;
};

/// The effects of the melee weapon beside it.
class MeleeEffects : public WeaponEffects, public IMeleeListener {
 public:
  engine::Ref<engine::SceneObject> Attack;
  engine::Ref<engine::SceneObject> Hit;
  engine::Ref<engine::SceneObject> Moment;

  static void Describe(engine::Type<MeleeEffects>& type);

  void OnMeleeAttack() override { Spawn(Attack); }
  void OnMeleeHit() override { Spawn(Hit); }
  void OnMeleeMoment() override { Spawn(Moment); }
};

}  // namespace Mirelock
