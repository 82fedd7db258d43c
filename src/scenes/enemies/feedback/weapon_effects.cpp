/*
 * Answers weapon events with timed copies of effect templates. Every copy goes through
 * WeaponEffects::Spawn, which remembers it so that disabling the weapon can remove it before its
 * time is up.
 */
#include "scenes/enemies/feedback/weapon_effects.h"

#include "engine/prelude.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kEmptyFireLifetime = 3;  ///< Seconds.

}  // namespace

ENGINE_REGISTER(GunEffects);
ENGINE_REGISTER(MeleeEffects);

void WeaponEffects::Spawn(Ref<SceneObject> effect, float lifetime, Ref<SceneObject> anchor) {
  if (!effect) return;
  const Ref<SceneObject> place = anchor ? anchor : Owner();
  // The place falls back to the weapon, but the parent does not: without an anchor the copy stays
  // where it appeared as the weapon moves on.
  const Ref<SceneObject> copy = Instantiate(effect, place->Position(), place->Rotation(), anchor);
  copy->SetActive(true);
  Destroy(copy, lifetime);
  // Copies whose time ran out have become null. Dropping them here keeps the list from growing
  // with every shot.
  std::erase(_particles, nullptr);
  _particles.push_back(copy);
}

void WeaponEffects::OnDisabled() {
  StopAllRoutines();
  // The list is emptied before the copies are destroyed, so none is held afterwards.
  for (const Ref<SceneObject> particle : std::exchange(_particles, {})) Destroy(particle);
}

void GunEffects::Describe(engine::Type<GunEffects>& type) {
  type.Field("Eject", &GunEffects::Eject);
  type.Field("Rechamber", &GunEffects::Rechamber);
  type.Field("Fire", &GunEffects::Fire);
  type.Field("Pump", &GunEffects::Pump);
  type.Field("EmptyFire", &GunEffects::EmptyFire);
  type.Field("Shell", &GunEffects::Shell);
}

void GunEffects::OnCreated() { _gun = GetComponent<BaseGun>(); }

void GunEffects::OnEmptyFire() { Spawn(EmptyFire, kEmptyFireLifetime); }

void GunEffects::OnFire(float delay) {
  if (delay > 0) {
    // The second call passes 0 and so spawns at once, from wherever the muzzle is by then.
    After(delay, [this] { OnFire(0); });
    return;
  }
  // A gun without an Aim object shows no flash but still drops its shell.
  if (const Ref<SceneObject> muzzle = _gun->Aim) Spawn(Fire, kLifetime, muzzle);
  Spawn(Shell);
}

void MeleeEffects::Describe(engine::Type<MeleeEffects>& type) {
  type.Field("Attack", &MeleeEffects::Attack);
  type.Field("Hit", &MeleeEffects::Hit);
  type.Field("Moment", &MeleeEffects::Moment);
}

}  // namespace Mirelock
