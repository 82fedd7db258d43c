/*
 * Passes a hit on a limb to the object of the character's health, as a new OnHit message with
 * scaled damage. Limbs are in the registry only while enabled, and Get and OwnerOf rely on that.
 */
#include "scenes/enemies/body/body_part_health.h"

#include "engine/prelude.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/object_registry.h"

using namespace engine;

namespace Mirelock {

ENGINE_REGISTER(BodyPartHealth);

void BodyPartHealth::Describe(Type<BodyPartHealth>& type) {
  type.Field("TargetOveride", &BodyPartHealth::TargetOveride);
  type.Field("DamageScale", &BodyPartHealth::DamageScale);
  type.Method("OnHit", &BodyPartHealth::OnHit);
}

Ref<BodyPartHealth> BodyPartHealth::Get(Ref<SceneObject> object) { return ObjectRegistry<BodyPartHealth>::Get(object); }

Ref<SceneObject> BodyPartHealth::OwnerOf(Ref<SceneObject> object) {
  const Ref<BodyPartHealth> limb = Get(object);
  return limb && limb->Target() ? limb->Target()->Owner() : object;
}

void BodyPartHealth::OnHit(Hit hit) {
  Log::Info("部位击中 ==");
  // The search is repeated for a limb that had no health above it when it was created.
  if (!Target()) _target = GetComponentInParent<CharacterHealth>();
  // On the character's own object the hit has arrived already, and passing it on would never end.
  if (!Target() || Target()->Owner() == Owner()) return;
  // The hit is a copy, so the scaling stays with this limb: 40 at a scale of 0.5 arrives as 20.
  hit.Damage *= DamageScale;
  Target()->Owner()->Send("OnHit", hit);
}

void BodyPartHealth::OnCreated() { _target = GetComponentInParent<CharacterHealth>(); }

void BodyPartHealth::OnEnabled() { ObjectRegistry<BodyPartHealth>::Register(this); }

void BodyPartHealth::OnDisabled() { ObjectRegistry<BodyPartHealth>::Unregister(this); }

}  // namespace Mirelock
