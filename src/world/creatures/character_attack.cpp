/*
 * Carries an attack from order to blow. An order sets the shared target and one of two victims, a
 * `Destructible` or the player, never both; each frame then closes in, waits for the cooldown and
 * runs the strike. One timer serves both phases: it counts the strike while `is_attacking` holds
 * and the cooldown otherwise.
 */
#include "engine/prelude.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_combat.h"
#include "world/creatures/character.h"
#include "world/objects/destructible.h"
#include "world/objects/projectile.h"
#include "world/objects/selectable.h"

namespace Thornvale {

using namespace engine;

namespace {

constexpr float kDefaultShotHeight = 2;  // metres
constexpr float kAimHeight = 1.5F;       // metres above the victim's feet
constexpr float kEarshot = 20;           // metres

}  // namespace

void Character::Attack(Ref<Destructible> victim) {
  if (!attack_enabled || !victim || victim == GetDestructible() || !victim->CanBeAttacked()) return;
  SetOut(victim->Position(), victim->Owner(), Course::kSteered);
  // Has to follow SetOut(), which clears the victims of the former order.
  attack_target = victim;
}

void Character::Attack(Ref<PlayerCharacter> victim) {
  if (!attack_enabled || !victim || victim->IsDead()) return;
  SetOut(victim->Position(), victim->Owner(), Course::kSteered);
  attack_player = victim;
}

Ref<SceneObject> Character::GetAttackTarget() const {
  if (attack_player) return attack_player->Owner();
  return attack_target ? attack_target->Owner() : nullptr;
}

bool Character::HasAttackTarget() const { return attack_enabled && target && GetAttackTarget(); }

float Character::GetAttackTargetHitRange() const {
  return attack_range + (attack_target ? attack_target->hit_range : 0);
}

bool Character::IsAttacking() const {
  return HasAttackTarget() && Distance(Position(), target->Position()) < GetAttackTargetHitRange();
}

Vec3 Character::GetProjectileSpawnPos() const {
  return projectile_spawn ? projectile_spawn->Position() : Position() + kUp * kDefaultShotHeight;
}

void Character::UpdateAttack() {
  if (!HasAttackTarget()) {
    if (is_attacking) Stop();
    return;
  }
  const float distance = Distance(Position(), target->Position());
  if (!is_attacking) {
    // With a reach of 2 m it halts within 1.6 m and sets out again only beyond 2 m; the gap keeps
    // it from starting and stopping on the spot.
    if (!is_moving && distance > GetAttackTargetHitRange()) CloseIn();
    if (attack_timer > attack_cooldown && IsAttacking()) StartAttackStrike();
  }
  if (is_attacking) ContinueStrike();
  if ((attack_target && attack_target->IsDead()) || (attack_player && attack_player->IsDead())) Stop();
  if (distance < HaltDistance()) StopMove();
}

void Character::CloseIn() {
  if (attack_target) {
    Attack(attack_target);
  } else {
    Attack(attack_player);
  }
}

// With the default times the blow falls after 0.5 s, the strike ends after 1 s and the next can
// start 3 s later, so strikes are at least about 4 s apart.
void Character::StartAttackStrike() {
  attack_hit = false;
  is_moving = false;
  is_attacking = true;
  attack_timer = 0;
  onAttack.Invoke();
}

void Character::ContinueStrike() {
  move_target = move_target_avoid = Position();
  if (target) FaceTorward(target->Position());
  if (!attack_hit && attack_timer > attack_windup) DoAttackStrike();
  if (attack_timer <= attack_duration) return;
  // Attack() may turn the victim down and return early; the chase then still goes on, because the
  // old target is kept and this is set.
  is_moving = true;
  is_attacking = false;
  attack_timer = 0;
  CloseIn();
}

void Character::DoAttackStrike() {
  attack_hit = true;
  // Reach is tested again at the blow, so a victim that stepped away during the windup is missed;
  // the strike is spent all the same.
  if (IsAttacking()) Hit();
  if (GetSelectable()->IsNearCamera(kEarshot)) TheAudio::SFX("character", attack_audio);
}

void Character::Hit() {
  if (projectile_prefab) {
    const Vec3 from = GetProjectileSpawnPos();
    const Vec3 aim = target->Position() + kUp * kAimHeight;
    Projectile::Launch(projectile_prefab, from, aim - from, attack_damage)->shooter = GetDestructible();
  } else if (attack_target) {
    attack_target->TakeDamage(GetDestructible(), attack_damage);
  } else {
    attack_player->Combat()->TakeDamage(attack_damage);
  }
}

}  // namespace Thornvale
