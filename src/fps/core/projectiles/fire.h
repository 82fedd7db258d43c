#pragma once

#include <map>

#include "engine/core/layers.h"
#include "engine/physics/contact_listeners.h"
#include "fps/core/projectiles/damage_dealer_object.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Thornvale {
class ItemData;
}

namespace Brackfell {

class Entity;
class IDamageable;
class LightEffect;

/// Burns what stands in its trigger, in ticks, for a few seconds.
class Fire : public DamageDealerObject, public engine::TriggerListener {
 public:
  float m_警报 = 20;                            ///< Alert: metres within which enemies hear it.
  engine::Ref<Thornvale::ItemData> m_itemData;  ///< Gives the damage and the penetration of one tick.
  engine::Ref<LightEffect> m_LightEffect;
  engine::Ref<engine::ParticleSystem> m_FireParticles;
  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::LayerMask m_LayerMask;  ///< Enemies burn whatever their layer.
  float m_Lifetime = 5;           ///< Seconds.
  float m_TickDuration = 0.25F;   ///< Seconds.
  float m_StopDuration = 1;       ///< Seconds of dying down, in which it still burns.

  static void Describe(engine::Type<Fire>& type);

  /// With no dealer, it only makes noise.
  void ActivateDamage(engine::Ref<Entity> damageDealer) override;

 private:
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void OnTriggerExit(engine::Ref<engine::Collider> other) override;
  void SettleOnGround();
  engine::Routine Live();
  engine::Routine Burn();
  void Tick();

  std::map<engine::Ref<engine::SceneObject>, engine::Ref<IDamageable>> m_AffectedDamageables;
  engine::Ref<Entity> m_DamageDealer;
  bool m_CanDamage = true;
};

}  // namespace Brackfell
