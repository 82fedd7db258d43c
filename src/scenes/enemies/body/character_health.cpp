/*
 * Keeps a character's health between 0 and its maximum and announces each change it finds. Damage
 * that empties it makes the motor die, and healing makes a dead motor resurrect. The state here
 * follows through OnDead and OnResurrect, the only places that change _isDead. While that is set,
 * neither regeneration nor healing is announced.
 */
#include "scenes/enemies/body/character_health.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/object_registry.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kSparkOfLife = 0.001F;  ///< The health of one who is brought back without being healed.

}  // namespace

ENGINE_REGISTER(CharacterHealth);

void CharacterHealth::Describe(Type<CharacterHealth>& type) {
  type.Field("Health", &CharacterHealth::Health);
  type.Field("MaxHealth", &CharacterHealth::MaxHealth);
  type.Field("Regeneration", &CharacterHealth::Regeneration);
  type.Field("DamageMultiplier", &CharacterHealth::DamageMultiplier);
  type.Field("IsTakingDamage", &CharacterHealth::IsTakingDamage);
  type.Field("IsRegisteringHits", &CharacterHealth::IsRegisteringHits);
  type.Method("OnTakenHit", &CharacterHealth::OnTakenHit);
}

Ref<CharacterHealth> CharacterHealth::Get(Ref<SceneObject> object) {
  return ObjectRegistry<CharacterHealth>::Get(object);
}

void CharacterHealth::Deal(float amount) {
  if (Health <= 0 || !IsTakingDamage) return;
  // With 30 health and a multiplier of 2, damage of 20 gives -10, which is held at 0 and kills.
  Health = Clamp(Health - DamageMultiplier * amount, 0, MaxHealth);
  // Listeners learn of the final loss before the motor is told to die.
  AnnounceChange();
  if (Health <= 0 && _motor) _motor->Die();
}

void CharacterHealth::Heal(float amount) {
  Health = Clamp(Health + amount, 0, MaxHealth);
  // Health is already above 0 here, so OnResurrect keeps the healed amount. This also has to
  // precede the test of _isDead, which OnResurrect clears.
  if (Health > 0 && _motor && !_motor->IsAlive) _motor->Resurrect();
  if (!_isDead) AnnounceChange();
}

void CharacterHealth::OnTakenHit(const Hit& hit) { Deal(hit.Damage); }

void CharacterHealth::OnDead() {
  for (const Ref<Collider> collider : GetComponents<Collider>()) collider->SetEnabled(false);
  // A death that did not come from damage may leave health over, so it is emptied here.
  Health = 0;
  // The exchange lets Died fire once per death, even if OnDead is called again.
  if (!std::exchange(_isDead, true)) Died.Invoke();
}

void CharacterHealth::OnResurrect() {
  _isDead = false;
  // At 0, Deal would return at once and the living character could not be hurt.
  if (Health <= 0) Health = kSparkOfLife;
}

void CharacterHealth::OnCreated() {
  MaxHealth = std::max(MaxHealth, 0.0F);
  // Both start equal, so the initial health is not announced as a change.
  _previousHealth = Health = std::max(Health, 0.0F);
  _motor = GetComponent<CharacterMotor>();
}

void CharacterHealth::OnEnabled() { ObjectRegistry<CharacterHealth>::Register(this); }

void CharacterHealth::OnLateFrame() {
  if (_isDead) return;
  // A Regeneration of 5 adds 0.1 in a frame of 0.02 seconds. The announcement below also catches
  // health that was written directly to the field.
  Health = Clamp(Health + Regeneration * Time::Delta(), 0, MaxHealth);
  AnnounceChange();
}

void CharacterHealth::OnDisabled() { ObjectRegistry<CharacterHealth>::Unregister(this); }

void CharacterHealth::AnnounceChange() {
  // The new value is stored before any event fires, so a listener that deals damage or heals
  // compares against the current health.
  const float previous = std::exchange(_previousHealth, Health);
  if (Health == previous) return;
  (Health < previous ? Hurt : Healed).Invoke(Health);
  Changed.Invoke(Health);
}

}  // namespace Mirelock
