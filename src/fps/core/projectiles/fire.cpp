/*
 * Burns the targets inside its trigger for a limited time. Activation starts two routines side by
 * side: Live handles the look, the sound and the end, while Burn deals the ticks. They share
 * m_CanDamage, which Live clears to stop Burn. The trigger callbacks keep the map of targets that
 * each tick goes through.
 */
#include "fps/core/projectiles/fire.h"

#include "data/items/item_data.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"
#include "fps/core/damage/damage_info.h"
#include "fps/core/effects/light_effect.h"
#include "fps/core/entity/entity.h"
#include "scenes/enemies/npc.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kGroundSearchDepth = 10;  ///< Metres.
constexpr float kAfterglow = 4;           ///< Seconds that the smoke and the light are given.

}  // namespace

ENGINE_REGISTER(Fire);

void Fire::Describe(Type<Fire>& type) {
  type.Field("m_警报", &Fire::m_警报);
  type.Field("m_itemData", &Fire::m_itemData).Required();
  type.Field("m_LightEffect", &Fire::m_LightEffect).Required();
  type.Field("m_FireParticles", &Fire::m_FireParticles).Required();
  type.Field("m_AudioSource", &Fire::m_AudioSource).Required();
  type.Field("m_LayerMask", &Fire::m_LayerMask);
  type.Field("m_Lifetime", &Fire::m_Lifetime);
  type.Field("m_TickDuration", &Fire::m_TickDuration);
  type.Field("m_StopDuration", &Fire::m_StopDuration);
}

void Fire::ActivateDamage(Ref<Entity> damageDealer) {
  // The explosive that sets this off destroys itself next, and the fire must not go with it.
  Owner()->SetParent(nullptr);
  m_DamageDealer = damageDealer;
  SettleOnGround();
  StartRoutine(Live());
  StartRoutine(Burn());
}

void Fire::SettleOnGround() {
  // Triggers are ignored so that the fire's own trigger volume can't pass for ground. If nothing
  // lies within 10 metres below, the fire stays where it is.
  const auto ground = Physics::Raycast({Position(), kDown}, kGroundSearchDepth, kAllLayers, Triggers::kIgnore);
  if (ground) Owner()->SetPose(ground->point, Euler(ground->normal));
}

Routine Fire::Live() {
  m_FireParticles->duration = m_Lifetime;
  m_FireParticles->Play();
  m_LightEffect->Play(true);
  co_await Seconds(m_Lifetime);

  for (const float end = Time::Now() + m_StopDuration; Time::Now() < end;) {
    // The step is sized for a full volume of 1 to fade over m_StopDuration; from 0.5 it is silent
    // halfway through. A duration of zero skips the loop, so there is no division by it.
    m_AudioSource->volume = MoveTowards(m_AudioSource->volume, 0, Time::Delta() / m_StopDuration);
    co_await NextFrame();
  }
  m_FireParticles->Stop();
  m_LightEffect->Stop(true);
  // Cleared only after the fade, so targets still burn while the fire dies down.
  m_CanDamage = false;
  Destroy(Owner(), kAfterglow);
}

Routine Fire::Burn() {
  // The first tick falls at once, the alert only after each wait. With 5 seconds of life, 1 of
  // dying down and ticks of 0.25, there are about 24 rounds at most.
  while (m_CanDamage) {
    if (m_DamageDealer) Tick();
    co_await Seconds(m_TickDuration);
    RaiseAlert(m_警报);
  }
}

void Fire::Tick() {
  for (const auto& [object, target] : m_AffectedDamageables) {
    // A target may have been destroyed inside the trigger without an exit clearing its entry.
    if (target)
      m_DamageDealer->DealDamage.Try(AreaDamage(*m_itemData, DamageType::Fire, m_DamageDealer, object), target);
  }
}

void Fire::OnTriggerEnter(Ref<Collider> other) {
  const auto target = other->GetComponent<IDamageable>();
  if (target && (m_LayerMask.Contains(other->Owner()->Layer()) || other->GetComponent<NPC>())) {
    // The key is the object, so one with several colliders has a single entry and takes one hit
    // per tick.
    m_AffectedDamageables[other->Owner()] = target;
  }
}

void Fire::OnTriggerExit(Ref<Collider> other) { m_AffectedDamageables.erase(other->Owner()); }

}  // namespace Brackfell
