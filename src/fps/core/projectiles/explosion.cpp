/*
 * Deals one round of damage and push to the colliders within a radius, then plays sound, particles
 * and a camera shake. ActivateDamage is the full course: it detaches the object, explodes and
 * schedules the removal. Explode alone leaves the object where it is and doesn't remove it.
 */
#include "fps/core/projectiles/explosion.h"

#include "data/items/item_data.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "fps/core/camera/camera_shake.h"
#include "fps/core/entity/entity.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kPushRadius = 2;  ///< Metres.
constexpr float kAfterglow = 8;   ///< Seconds that the smoke and the echo are given.

}  // namespace

ENGINE_REGISTER(Explosion);

void Explosion::Describe(Type<Explosion>& type) {
  type.Field("m_警报", &Explosion::m_警报);
  type.Field("m_DetonateOnStart", &Explosion::m_DetonateOnStart);
  type.Field("m_Force", &Explosion::m_Force);
  type.Field("itemData", &Explosion::itemData).Required();
  type.Field("m_Radius", &Explosion::m_Radius);
  type.Field("m_Scale", &Explosion::m_Scale);
  type.Field("m_AffectedLayers", &Explosion::m_AffectedLayers);
  type.Field("m_AudioSource", &Explosion::m_AudioSource);
  type.Field("m_ParticleSystem", &Explosion::m_ParticleSystem);
}

void Explosion::OnFirstFrame() {
  if (m_DetonateOnStart) ActivateDamage(nullptr);
}

void Explosion::ActivateDamage(Ref<Entity> source) {
  // Whatever set this off may destroy itself right afterwards, as Explosive does, and would take a
  // child with it.
  Owner()->SetParent(nullptr);
  Owner()->SetRotation(kIdentity);
  Explode(source);
  // The sound and the particles may belong to this object, so it outlasts the blast by 8 seconds.
  Destroy(Owner(), kAfterglow);
}

void Explosion::Explode(Ref<Entity> detonator) {
  const auto colliders = Physics::OverlapSphere(Position(), m_Radius, m_AffectedLayers);
  RaiseAlert(m_警报);
  for (const auto collider : colliders) {
    // Striking one collider can run damage handlers that destroy another in the list, so each is
    // checked when its turn comes.
    if (collider) Strike(*collider, detonator);
  }
  if (m_AudioSource) m_AudioSource->Play();
  if (m_ParticleSystem) m_ParticleSystem->Play();
  // The shake gets the same radius as the damage.
  ShakeManager::ShakeEvent.Send({Position(), m_Radius, m_Scale, ShakeType::Explosion});
}

// Damage and push are independent: a loose body that can't be damaged is still pushed, and a
// target without a body is still hurt. With a detonator the hit goes through its DealDamage, so
// that whoever handles that takes part.
void Explosion::Strike(const Collider& collider, Ref<Entity> detonator) const {
  if (const auto target = collider.GetComponent<IDamageable>()) {
    const DamageInfo damage = CreateDamageBasedOnDistance(collider.Owner(), detonator);
    if (detonator) {
      detonator->DealDamage.Try(damage, target);
    } else {
      target->TakeDamage(damage);
    }
  }
  if (const auto body = collider.AttachedBody())
    body->AddExplosionForce(m_Force, Position(), kPushRadius, m_Radius, ForceMode::kImpulse);
}

DamageInfo Explosion::CreateDamageBasedOnDistance(Ref<SceneObject> target, Ref<Entity> detonator) const {
  DamageInfo damage = AreaDamage(*itemData, DamageType::Explosion, detonator, target);
  damage.HitImpulse = m_Force;
  return damage;
}

}  // namespace Brackfell
