#pragma once

#include <string>
#include <vector>

#include "world/objects/saved_component.h"

namespace engine {
class AudioClip;
class Collider;
}  // namespace engine

namespace Thornvale {

class GroupData;
class HPBar;
class PlayerCharacter;
class SData;
class Selectable;

/// Who attacks an object.
enum class AttackTeam {
  Neutral = 0,  ///< The player, on purpose.
  Ally = 10,    ///< The player's own: attacked only with its required item, and can be repaired.
  Enemy = 20,   ///< The player, pets and towers, by themselves.
  CantAttack = 50,
};
ENGINE_ENUM(AttackTeam, Neutral, Ally, Enemy, CantAttack);

/// The hit points of a world object, and what its death leaves behind.
class Destructible : public SavedComponent {
 public:
  int hp = 100;        ///< As authored, also the maximum.
  int armor = 0;       ///< Taken off every hit, which still costs at least one point.
  float hp_regen = 0;  ///< Above 0.01, one point comes back every game hour.
  AttackTeam target_team = AttackTeam::Neutral;
  engine::Ref<GroupData> target_group;   ///< Tells friend from foe among creatures.
  engine::Ref<GroupData> required_item;  ///< The player must hold an item of this group to attack it.
  bool attack_melee_only = true;
  float hit_range = 1;  ///< Metres added to an attacker's reach.
  int xp = 0;
  std::string xp_type;
  std::vector<engine::Ref<SData>> loots;
  bool shake_on_hit = true;
  float destroy_delay = 0;  ///< Seconds from its death until the object goes.
  engine::Ref<engine::SceneObject> attack_center;
  engine::Ref<engine::SceneObject> hp_bar;
  engine::Ref<engine::SceneObject> hit_fx;
  engine::Ref<engine::SceneObject> death_fx;
  engine::Ref<engine::AudioClip> hit_sound;
  engine::Ref<engine::AudioClip> death_sound;

  engine::Event<engine::Ref<Destructible>> onDamagedBy;
  engine::Event<engine::Ref<PlayerCharacter>> onDamagedByPlayer;
  engine::Event<> onDamaged;
  engine::Event<> onDeath;

  engine::Ref<Selectable> select;  ///< The sibling.

  static void Describe(engine::Type<Destructible>& type);

  void TakeDamage(engine::Ref<PlayerCharacter> attacker, int damage);
  void TakeDamage(engine::Ref<Destructible> attacker, int damage);
  void TakeDamage(int damage);
  /// Takes the hit points, but never kills.
  void ApplyDamage(int damage);
  void Heal(int value);
  /// Back to life and full health. The save is not written.
  void Reset();

  /// Dies with loot, experience, spilled contents and effects.
  void Kill();
  void KillNoLoot();
  void KillIn(float delay);

  void SpawnLoots();
  /// Spills the inventory that is kept under its uid, and leaves that empty.
  void DropStorage();
  void SpawnLoot(engine::Ref<SData> item, int quantity = 1);
  engine::Vec3 GetLootRandomPos() const;
  void ShakeFX(float intensity, float duration);

  bool IsDead() const { return dead; }
  int GetMaxHP() const { return max_hp; }
  /// The point that attackers aim at.
  engine::Vec3 GetCenter() const;
  bool CanBeAttacked() const { return target_team != AttackTeam::CantAttack && !dead; }
  bool CanAttackRanged() const { return CanBeAttacked() && !attack_melee_only; }
  std::string GetHpUID() const { return GetSubUID("hp"); }

  /// These search the objects that are not culled, strictly within `range`.
  static engine::Ref<Destructible> GetNearest(engine::Vec3 pos, float range);
  static engine::Ref<Destructible> GetNearestAttack(AttackTeam team, engine::Vec3 pos, float range);
  static engine::Ref<Destructible> GetNearestAutoAttack(engine::Ref<PlayerCharacter> character, engine::Vec3 pos,
                                                        float range);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void Shake();
  void Regenerate();
  void ShowBarIfHurt();
  void KillIfSpent();
  void GiveXPLoot();
  void KillFX();
  /// Shows and plays them, if the player is there to notice.
  void PlayFeedback(engine::Ref<engine::SceneObject> effect, engine::Ref<engine::AudioClip> sound);
  void SetCollidersEnabled(bool enabled);

  std::vector<engine::Ref<engine::Collider>> colliders;
  engine::Ref<HPBar> hbar;
  int max_hp = 0;
  float hp_regen_val = 0;  ///< The fraction of the next point.
  bool hit_by_player = false;
  bool dead = false;

  bool is_shaking = false;
  engine::Vec3 shake_center;
  float shake_timer = 0;  ///< Seconds left; below 0 while it settles.
  float shake_intensity = 1;
};

}  // namespace Thornvale
