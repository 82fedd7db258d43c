/*
 * Turns the events of a gun or melee weapon into hostile noises at the weapon's position. Both
 * components share RaiseForHolder, which differs only in the weapon type it looks for, and leave
 * it to Broadcast to drop ranges of 0, such as the default Attack and Moment.
 */
#include "scenes/enemies/actors/weapon_alerts.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/actors/alerts.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/weapons/base_gun.h"
#include "scenes/enemies/weapons/base_melee.h"

using namespace engine;

namespace Mirelock {
namespace {

template <class Weapon>
void RaiseForHolder(const Component& source, float range) {
  const Ref<Weapon> weapon = source.GetComponent<Weapon>();
  // A weapon that is missing or held by nobody leaves the holder empty; the noise still goes out,
  // without a source.
  const Ref<Actor> holder = weapon && weapon->Character ? Actors::Get(weapon->Character->Owner()) : nullptr;
  Alerts::Broadcast(source.Position(), range, true, holder, true);
}

}  // namespace

ENGINE_REGISTER(GunAlerts);
ENGINE_REGISTER(MeleeAlerts);

void GunAlerts::Describe(Type<GunAlerts>& type) {
  type.Field("Fire", &GunAlerts::Fire);
  type.Field("EmptyFire", &GunAlerts::EmptyFire);
  type.Field("Reload", &GunAlerts::Reload);
}

void GunAlerts::Raise(float range) const { RaiseForHolder<BaseGun>(*this, range); }

void MeleeAlerts::Describe(Type<MeleeAlerts>& type) {
  type.Field("Attack", &MeleeAlerts::Attack);
  type.Field("Hit", &MeleeAlerts::Hit);
  type.Field("Moment", &MeleeAlerts::Moment);
}

void MeleeAlerts::Raise(float range) const { RaiseForHolder<BaseMelee>(*this, range); }

}  // namespace Mirelock
