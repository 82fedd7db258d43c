/*
 * Turns hits on this object into attempts to change the parent entity's health. A hit passes
 * through the `FPS_Player` calculation, a clamp, the two events and the multiplier, in that order.
 * Apart from that, a hard collision sounds once until `Respawn`, and touching a trigger on the air
 * wall layer is reported to `FPS_Player`.
 */
#include "fps/core/damage/hitbox.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/entity/entity.h"
#include "fps/core/util/item_selection.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kLeastDamage = 1;
constexpr float kMostDamage = 999;
constexpr float kAudibleImpactSpeedSquared = 5;
constexpr int kAirWallLayer = 31;

}  // namespace

ENGINE_REGISTER(Hitbox);

void Hitbox::Describe(Type<Hitbox>& type) {
  type.Field("m_DamageMultiplier", &Hitbox::m_DamageMultiplier);
  type.Field("m_OnDamageEvent", &Hitbox::m_OnDamageEvent);
  type.Field("m_OnDamageEventSimple", &Hitbox::m_OnDamageEventSimple);
  type.Field("m_GroundImpactSound", &Hitbox::m_GroundImpactSound);
  type.Method("Respawn", &Hitbox::Respawn);
  type.Method("伤害测试", &Hitbox::伤害测试);
}

void Hitbox::OnCreated() {
  m_Collider = GetComponent<engine::Collider>();
  m_Rigidbody = GetComponent<RigidBody>();
  m_ParentEntity = GetComponentInParent<Entity>();
}

void Hitbox::TakeDamage(DamageInfo info) {
  info = FPS_Player::f_主角命中伤害运算(info);
  // Damage is negative, so -2000 becomes -999, and a result of 0 or above still costs 1.
  info.Delta = Clamp(info.Delta, -kMostDamage, -kLeastDamage);
  if (!IsEnabled()) return;
  m_OnDamageEvent.Invoke(info);
  m_OnDamageEventSimple.Invoke(info.Delta);
  if (!m_ParentEntity) return;

  // Applied after the events and the clamp: with a multiplier of 2, listeners hear -10 while the
  // entity is asked for -20.
  info.Delta *= m_DamageMultiplier;
  if (m_ParentEntity->Health.Get() > 0) m_ParentEntity->ChangeHealth.Try(info);
  // Checked after the attempt, so the killing hit already pushes the body, as do later hits on it.
  if (m_Rigidbody && m_ParentEntity->Health.Is(0)) {
    m_Rigidbody->AddForceAt(info.HitDirection * info.HitImpulse, info.HitPoint, ForceMode::kImpulse);
  }
}

void Hitbox::伤害测试() { m_ParentEntity->ChangeHealth.Try({.Delta = -1}); }

void Hitbox::OnCollision(const Contact& contact) {
  if (m_HitboxImpact || !m_Rigidbody || m_Rigidbody->IsKinematic()) return;
  // Comparing squares saves a root; the limit is a speed of about 2.24.
  if (LengthSquared(contact.relative_velocity) <= kAudibleImpactSpeedSquared) return;
  m_GroundImpactSound.PlayAtPosition(ItemSelection::Method::RandomExcludeLast, Position());
  m_HitboxImpact = true;
}

void Hitbox::OnTriggerEnter(Ref<engine::Collider> other) {
  const auto bridge = FPS_Player::Instance();
  if (bridge && other->Owner()->Layer() == kAirWallLayer) bridge->m_接触空气墙.Invoke();
}

}  // namespace Brackfell
