#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

namespace Thornvale {

class CraftData;
class Destructible;
class ItemData;
class PlayerCharacter;
class PlayerCharacterAttribute;
class Projectile;

/// How the player is made to attack.
enum class PlayerAttackBehavior {
  AutoAttack = 0,   ///< One order keeps attacking the target.
  ClickToHit = 10,  ///< Each order is one attack.
  NoAttack = 20,
};
ENGINE_ENUM(PlayerAttackBehavior, AutoAttack, ClickToHit, NoAttack);

/// The survival player's attacks, armour, wounds and death.
class PlayerCharacterCombat : public engine::Component {
 public:
  PlayerAttackBehavior attack_type = PlayerAttackBehavior::AutoAttack;
  int hand_damage = 5;
  int base_armor = 0;
  float attack_range = 1.2F;    ///< Metres; also the least reach of a weapon.
  float attack_cooldown = 1;    ///< Seconds, without a weapon.
  float attack_windup = 0.7F;   ///< Seconds to the first strike.
  float attack_windout = 0.4F;  ///< Seconds after the last one.
  float attack_energy = 1;
  engine::Ref<engine::SceneObject> hit_fx;
  engine::Ref<engine::SceneObject> death_fx;
  engine::Ref<engine::AudioClip> hit_sound;
  engine::Ref<engine::AudioClip> death_sound;
  engine::Event<engine::Ref<Destructible>, bool> onAttack;  ///< The target, if any, and whether it is ranged.
  engine::Event<engine::Ref<Destructible>> onAttackHit;     ///< A melee strike landed.
  engine::Event<> onDamaged;
  engine::Event<> onDeath;

  static void Describe(engine::Type<PlayerCharacterCombat>& type);

  engine::Ref<PlayerCharacter> GetCharacter() const { return character; }
  bool IsAttacking() const { return is_attacking; }
  bool IsDead() const { return is_dead; }

  void TakeDamage(int damage);
  void Kill();
  int GetArmor() const;

  bool CanAttack() const { return attack_type != PlayerAttackBehavior::NoAttack; }
  bool CanAttack(engine::Ref<Destructible> target) const;
  /// Whether a tap on the target, or the attack key near it, means attacking it rather than using it.
  bool CanAutoAttack(engine::Ref<Destructible> target) const;
  /// These do nothing while the player is busy or cooling down.
  void DoAttack(engine::Ref<Destructible> target);
  void DoAttackNoTarget();
  void Attack(engine::Ref<Destructible> target) { DoAttack(target); }
  void Attack() { DoAttackNoTarget(); }
  void CancelAttack();

  int GetAttackDamage(engine::Ref<Destructible> target) const;
  float GetAttackRange() const;
  float GetAttackRange(engine::Ref<Destructible> target) const;
  /// With the target's own size added.
  float GetTargetAttackRange(engine::Ref<Destructible> target) const;
  bool IsAttackTargetInRange(engine::Ref<Destructible> target) const;

  float GetAttackCooldown() const;
  float GetAttackWindup() const;
  float GetAttackWindout() const;
  float GetAttackAnimSpeed() const;
  int GetAttackStrikes() const;
  int GetAttackStrikes(engine::Ref<Destructible> target) const;
  float GetAttackStikesInterval() const;
  float GetAttackStikesInterval(engine::Ref<Destructible> target) const;

  bool HasRangedWeapon() const;
  bool HasRangedProjectile() const;
  /// False only for a ranged weapon without ammunition.
  bool CanWeaponAttack() const;
  bool CanWeaponAttackRanged(engine::Ref<Destructible> target) const;
  bool CanWeaponHitTarget(engine::Ref<Destructible> target) const;
  engine::Vec3 GetProjectileSpawnPos() const;
  /// Toward the point that lies `distance` metres ahead of the camera.
  engine::Vec3 GetAimDir(float distance) const;

  int CountTotalKilled(engine::Ref<CraftData> craftable) const;
  void ResetKillCount(engine::Ref<CraftData> craftable);
  void ResetKillCount();

 private:
  void OnCreated() override;
  void OnFrame() override;

  engine::Ref<ItemData> Weapon() const;
  engine::Ref<ItemData> Ammunition() const;
  bool IsReadyToAttack() const;
  void StartAttack(engine::Routine routine);
  engine::Routine AttackRun(engine::Ref<Destructible> target);
  engine::Routine AttackRunNoTarget();
  engine::Routine WindUp();
  engine::Routine WindOut();
  void StrikeNoTarget();
  void Hit(engine::Ref<Destructible> target);
  void ShootAt(engine::Ref<Destructible> target);
  void ShootAhead();
  engine::Ref<Projectile> Shoot(engine::Ref<ItemData> ammunition, engine::Vec3 direction);
  void PlayFeedback(engine::Ref<engine::AudioClip> sound, engine::Ref<engine::SceneObject> effect) const;

  engine::Ref<PlayerCharacter> character;
  engine::Ref<PlayerCharacterAttribute> character_attr;
  engine::RoutineHandle attack_routine;
  float attack_timer = 0;  ///< Seconds of being free since the last attack.
  bool is_dead = false;
  bool is_attacking = false;
};

}  // namespace Thornvale
