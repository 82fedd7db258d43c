/*
 * Turns trigger contacts into hits while an attack is scanning. Begin opens an attack and starts
 * the cooldown, BeginScan enables the trigger, OnTriggerEnter sends the hit to what it meets, and
 * EndScan disables the trigger again; End also closes a scan that is still open. hitInfo outlives
 * the scan, so f_近战附加伤害 can still build on the last contact afterwards.
 */
#include "scenes/enemies/weapons/melee.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/body_part_health.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/body/hix_collision.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/bullet_shield.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kComboReach = 1;  ///< Metres from the last contact.

HitType BlowOf(WeaponType type) {
  switch (type) {
    case WeaponType::Pistol: return HitType::PistolMelee;
    case WeaponType::Rifle: return HitType::RifleMelee;
    case WeaponType::Shotgun: return HitType::ShotgunMelee;
    case WeaponType::Sniper: return HitType::SniperMelee;
    case WeaponType::Machete: return HitType::Machete;
    default: return HitType::Fist;
  }
}

/// The character that a limb or a hit zone belongs to, so that one swing strikes it once.
Ref<SceneObject> WholeOf(Ref<SceneObject> part) {
  if (const Ref<HixCollision> zone = part->GetComponent<HixCollision>(); zone && zone->motor)
    return zone->motor->Owner();
  return BodyPartHealth::OwnerOf(part);
}

}  // namespace

ENGINE_REGISTER(Melee);

void Melee::Describe(engine::Type<Melee>& type) {
  type.Base<BaseMelee>();
  type.Field("m_伤害", &Melee::m_伤害);
  type.Field("m_穿透", &Melee::m_穿透);
  type.Field("Cooldown", &Melee::Cooldown);
  type.Field("DamageResponseWaitTime", &Melee::DamageResponseWaitTime);
  type.Field("actor", &Melee::actor);
}

void Melee::Begin() {
  _isAttacking = true;
  _cooldown = Cooldown;
  // Forgets the contact of the previous attack, so that extra damage cannot be built on it.
  hitInfo = {};
  EndScan();
}

void Melee::End() {
  _isAttacking = false;
  EndScan();
}

void Melee::BeginScan() {
  if (std::exchange(_isScanning, true)) return;
  // The list is emptied for each scan, not for each attack, so a second swing can strike the same
  // character again.
  _receptors.clear();
  _collider->SetEnabled(true);
  _listeners.Tell(&IMeleeListener::OnMeleeAttack);
}

void Melee::EndScan() {
  _isScanning = false;
  _collider->SetEnabled(false);
  m_击中对象列表.clear();
}

void Melee::Moment() { _listeners.Tell(&IMeleeListener::OnMeleeMoment); }

void Melee::f_近战附加伤害(float factor) {
  // The product is stored, so calls add up: 20 damage with a factor of 1.5 becomes 30, and a
  // second such call makes it 45.
  hitInfo.Damage *= factor;
  const Ref<FPS_Player> player = FPS_Player::Instance();
  // The distance ignores height and is taken from the point of contact, not from the weapon.
  if (player && hitInfo.Damage > 0 && Length(Flat(hitInfo.Position - player->Position())) < kComboReach)
    player->OnHit(hitInfo);
}

void Melee::OnCreated() {
  _collider = GetComponent<Collider>();
  _collider->SetEnabled(false);
  _listeners.Collect(*this);
}

// The cooldown runs from Begin, during the attack as well, so an attack longer than Cooldown can
// be followed by another as soon as it ends.
void Melee::OnFrame() { Util::CountDown(_cooldown); }

void Melee::OnTriggerEnter(Ref<Collider> other) {
  if (!_isAttacking || !_isScanning || !Character) return;
  const Ref<SceneObject> struck = WholeOf(other->Owner());
  // A shield is passed over before anything is recorded, so its bearer can still be struck through
  // another collider in the same scan.
  if (IsSpared(struck) || other->GetComponent<BulletShield>()) return;

  _receptors.push_back(struck);
  hitInfo = {other->WorldBounds().ClosestPoint(Position()),
             Normalized(Character->Position() - struck->Position()),
             m_伤害,
             Character->Owner(),
             other->Owner(),
             BlowOf(Type),
             DamageResponseWaitTime,
             TruncateToInt(m_穿透)};
  m_击中对象列表.push_back(other);
  other->Owner()->Send("OnHit", hitInfo);
  _listeners.Tell(&IMeleeListener::OnMeleeHit);
}

void Melee::OnTriggerExit(Ref<Collider> other) { std::erase(m_击中对象列表, other); }

// Spares the wielder's own parts, whatever this scan has already struck, and allies. Without an
// actor, allies are not recognised. Character must be set, which OnTriggerEnter checks first.
bool Melee::IsSpared(Ref<SceneObject> struck) const {
  return struck->IsWithin(Character->Owner()) || std::ranges::find(_receptors, struck) != _receptors.end() ||
         (actor && Actor::AreAllies(actor->Owner(), struck));
}

}  // namespace Mirelock
