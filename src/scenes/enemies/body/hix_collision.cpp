#include "scenes/enemies/body/hix_collision.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/npc.h"

using namespace engine;
using Brackfell::DamageType;
using Mirelock::HitType;

namespace {

HitType ZoneHitTypeOf(DamageType type) {
  if (type == DamageType::Stab || type == DamageType::Bullet) return HitType::Rifle;
  return type == DamageType::Cut ? HitType::Machete : HitType::Fist;
}

}  // namespace

ENGINE_REGISTER(HixCollision);

void HixCollision::Describe(Type<HixCollision>& type) {
  type.Field("m_部位名称", &HixCollision::m_部位名称);
  type.Field("m_伤害系数", &HixCollision::m_伤害系数);
  type.Method("OnHit", &HixCollision::OnHit);
}

void HixCollision::Detach(Ref<Mirelock::CharacterMotor> owner) {
  Owner()->SetLayer(owner->Owner()->Layer());
  GetComponent<Collider>()->SetTrigger(true);
  const Ref<HixCollision> copy = Instantiate(Ref(this), Position(), Rotation());
  copy->Owner()->SetLocalScale(Owner()->WorldScale());
  copy->motor = owner;
  copy->StartRoutine(copy->Follow(Owner()));
  Owner()->SetActive(false);
}

void HixCollision::TakeDamage(Brackfell::DamageInfo damage) {
  // A blast reaches the enemy once, through its own collider.
  if (damage.DamageType == DamageType::Explosion || damage.DamageType == DamageType::Fire) return;
  if (!motor || !motor->GetComponent<NPC>()) return;
  OnHit({damage.HitPoint, damage.HitNormal, -damage.Delta, damage.m_攻击者, motor->Owner(),
         ZoneHitTypeOf(damage.DamageType), 0, TruncateToInt(damage.m_穿透)});
}

void HixCollision::OnHit(Mirelock::Hit hit) {
  if (!motor || Mirelock::Actor::AreAllies(hit.Attacker, motor->Owner())) return;
  hit.Damage *= m_伤害系数;
  hit.m_击中部位 = m_部位名称;
  motor->OnHit(hit);
}

// The copy runs this itself, so that it also goes when its enemy is destroyed alive. It follows once the frame's
// animation has posed the bones, so that the next frame's shots meet the zone where the head is drawn.
Routine HixCollision::Follow(Ref<SceneObject> source) {
  while (source && motor && motor->IsAlive) {
    Owner()->SetPose(source->Position(), source->Rotation());
    co_await EndOfFrame();
  }
  Destroy(Owner());
}
