#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"
#include "fps/core/effects/sound_player.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace Brackfell {

class Entity;

/// The part of the player that can be hit: it passes every hit through the defence rule to the entity's health.
class Hitbox : public engine::Component,
               public IDamageable,
               public engine::CollisionListener,
               public engine::TriggerListener {
 public:
  float m_DamageMultiplier = 1;
  engine::Event<DamageInfo> m_OnDamageEvent;
  engine::Event<float> m_OnDamageEventSimple;
  SoundPlayer m_GroundImpactSound;

  static void Describe(engine::Type<Hitbox>& type);

  engine::Ref<engine::Collider> Collider() const { return m_Collider; }
  engine::Ref<engine::RigidBody> Rigidbody() const { return m_Rigidbody; }

  /// Always takes 1 to 999, before the multiplier and the resistance.
  void TakeDamage(DamageInfo info) override;
  /// Lets the ground impact sound again.
  void Respawn() { m_HitboxImpact = false; }
  /// Damage test: takes one point, past the defence and the multiplier.
  void 伤害测试();

 private:
  void OnCreated() override;
  void OnCollision(const engine::Contact& contact) override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

  engine::Ref<engine::Collider> m_Collider;
  engine::Ref<engine::RigidBody> m_Rigidbody;
  engine::Ref<Entity> m_ParentEntity;
  bool m_HitboxImpact = false;  ///< The ground impact has sounded in this life.
};

}  // namespace Brackfell
