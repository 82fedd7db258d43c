/*
 * Works out what armour, weapon and bonuses make of a blow the survival player gives or takes, and
 * handles wounds and death. The attack routines ask these methods for damage, reach, strikes and
 * timing as an attack runs. Figures for a given target pass through CanWeaponHitTarget: if the
 * weapon can hit that target its own values count, otherwise those of the bare hand do. Equipment
 * is looked up at each call and not stored here, so a change of weapon shows in the next answer.
 * The calculations rely on the two components that OnCreated fetches.
 */
#include "survival/player/player_character_combat.h"

#include <algorithm>

#include "data/items/group_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/menus/game_over_panel.h"
#include "world/objects/destructible.h"
#include "world/objects/equip_item.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

// The comparison is strict: a bonus of exactly 0.5 still lets half the loss through.
constexpr float kInvulnerableAbove = 0.5F;
constexpr float kShakeIntensity = 2;
constexpr float kShakeDuration = 0.5F;         ///< Seconds.
constexpr float kLeastAttackSpeed = 0.01F;     ///< A weapon with no more than this has no speed of its own.
constexpr float kLeastStrikeInterval = 0.01F;  ///< Seconds.

/// That share of a whole amount, to the nearest whole number.
int ShareOf(int amount, float share) { return RoundToInt(share * static_cast<float>(amount)); }

}  // namespace

ENGINE_REGISTER(PlayerCharacterCombat);

// Lists the tunable values, effects and sounds. The events and the running state, such as is_dead
// and attack_timer, are left out.
void PlayerCharacterCombat::Describe(Type<PlayerCharacterCombat>& type) {
  type.Field("attack_type", &PlayerCharacterCombat::attack_type);
  type.Field("hand_damage", &PlayerCharacterCombat::hand_damage);
  type.Field("base_armor", &PlayerCharacterCombat::base_armor);
  type.Field("attack_range", &PlayerCharacterCombat::attack_range);
  type.Field("attack_cooldown", &PlayerCharacterCombat::attack_cooldown);
  type.Field("attack_windup", &PlayerCharacterCombat::attack_windup);
  type.Field("attack_windout", &PlayerCharacterCombat::attack_windout);
  type.Field("attack_energy", &PlayerCharacterCombat::attack_energy);
  type.Field("hit_fx", &PlayerCharacterCombat::hit_fx);
  type.Field("death_fx", &PlayerCharacterCombat::death_fx);
  type.Field("hit_sound", &PlayerCharacterCombat::hit_sound);
  type.Field("death_sound", &PlayerCharacterCombat::death_sound);
}

void PlayerCharacterCombat::OnCreated() {
  character = GetComponent<PlayerCharacter>();
  character_attr = GetComponent<PlayerCharacterAttribute>();
}

// Armour is subtracted first, then the invulnerability share of what remains. A blow of 10 against
// armour 4 leaves 6; with invulnerability 0.5 another 3 go, and the player loses 3.
void PlayerCharacterCombat::TakeDamage(int damage) {
  const float invulnerability = character_attr->GetBonusEffectTotalSingle(BonusType::无敌);
  if (is_dead || invulnerability > kInvulnerableAbove) return;

  // The floor of 1 means armour alone cannot cancel a blow: damage 3 against armour 8 still gives
  // 1 before invulnerability is counted.
  int loss = std::max(damage - GetArmor(), 1);
  loss -= ShareOf(loss, invulnerability);
  if (loss <= 0) return;

  character_attr->AddAttribute(AttributeType::生命, static_cast<float>(-loss));
  character->Inventory()->UpdateAllEquippedItemsDurability(false, -1);
  character->StopSleep();
  TheCamera::Get()->Shake(kShakeIntensity, kShakeDuration);
  PlayFeedback(hit_sound, hit_fx);
  onDamaged.Invoke();
}

// May be called repeatedly, as a second call returns at once. The flag is set before onDeath, so a
// listener that calls Kill or TakeDamage again finds the player already dead and changes nothing.
void PlayerCharacterCombat::Kill() {
  if (is_dead) return;
  character->StopMove();
  is_dead = true;
  PlayFeedback(death_sound, death_fx);
  onDeath.Invoke();
  if (const auto panel = GameOverPanel::Get()) panel->f_刷新生存时间();
}

void PlayerCharacterCombat::PlayFeedback(Ref<AudioClip> sound, Ref<SceneObject> effect) const {
  TheAudio::SFX("player", sound);
  SpawnEffect(effect, Position());
}

// The bonus applies to the whole sum, base armour included: base 2 with pieces of 5 and 3 makes
// 10, and a bonus of 0.2 raises it to 12. Entries whose item cannot be found add nothing.
int PlayerCharacterCombat::GetArmor() const {
  const auto equipment = character->EquipData();
  int armor = base_armor;
  for (const auto& [slot, entry] : equipment->items) {
    if (const Ref<ItemData> item = entry->GetItem()) armor += item->armor;
  }
  return armor + ShareOf(armor, character_attr->GetBonusEffectTotalSingle(BonusType::护甲提升));
}

bool PlayerCharacterCombat::CanAttack(Ref<Destructible> target) const {
  if (!CanAttack() || !target || !target->CanBeAttacked()) return false;
  // For a target with a required item, having something of that group equipped settles the matter
  // alone; its team is not looked at.
  if (target->required_item) return character->EquipData()->HasItemInGroup(target->required_item);
  return target->target_team != AttackTeam::Ally;
}

// Decides between attacking and using. A target that needs a tool or belongs to the enemy is
// attacked even if it has another use; a neutral one is attacked when it offers no automatic
// interaction.
bool PlayerCharacterCombat::CanAutoAttack(Ref<Destructible> target) const {
  if (!CanAttack(target)) return false;
  const bool has_other_use = target->select && target->select->CanAutoInteract();
  return target->required_item || target->target_team == AttackTeam::Enemy || !has_other_use;
}

// Accepts a null target: a melee weapon still gives its own damage, and the bonus is looked up
// with no groups. A base of 10 with a bonus of 0.3 gives 13.
int PlayerCharacterCombat::GetAttackDamage(Ref<Destructible> target) const {
  const int base = CanWeaponHitTarget(target) ? Weapon()->m_伤害 : hand_damage;
  const auto groups = target && target->select ? target->select->groups : Selectable::Groups();
  return ShareOf(base, 1 + character_attr->GetBonusEffectTotal(BonusType::攻击提升, groups));
}

// A weapon can lengthen the reach but not shorten it: 0.8 against an attack_range of 1.2 stays
// 1.2. A ranged weapon without ammunition falls back to attack_range.
float PlayerCharacterCombat::GetAttackRange() const {
  return Weapon() && CanWeaponAttack() ? std::max(Weapon()->m_射程, attack_range) : attack_range;
}

float PlayerCharacterCombat::GetAttackRange(Ref<Destructible> target) const {
  return CanWeaponHitTarget(target) ? GetAttackRange() : attack_range;
}

// Needs a target that is not null, since hit_range is read from it without a check.
float PlayerCharacterCombat::GetTargetAttackRange(Ref<Destructible> target) const {
  return GetAttackRange(target) + target->hit_range;
}

bool PlayerCharacterCombat::IsAttackTargetInRange(Ref<Destructible> target) const {
  return target && Distance(target->Position(), character->GetInteractCenter()) < GetTargetAttackRange(target);
}

// The weapon's own attack_speed plays no part here, unlike in the windup and windout. A cooldown
// of 1 second with a multiplier of 2 becomes 0.5.
float PlayerCharacterCombat::GetAttackCooldown() const {
  const Ref<ItemData> weapon = Weapon();
  return (weapon ? weapon->attack_cooldown : attack_cooldown) / character_attr->GetAttackMult();
}

// Timing comes from the weapon's model if that overrides it, otherwise from this component. A
// windup of 0.7 at animation speed 1.4 lasts 0.5 seconds.
float PlayerCharacterCombat::GetAttackWindup() const {
  const Ref<EquipItem> model = character->Inventory()->GetEquippedWeaponMesh();
  return (model && model->override_timing ? model->attack_windup : attack_windup) / GetAttackAnimSpeed();
}

float PlayerCharacterCombat::GetAttackWindout() const {
  const Ref<EquipItem> model = character->Inventory()->GetEquippedWeaponMesh();
  return (model && model->override_timing ? model->attack_windout : attack_windout) / GetAttackAnimSpeed();
}

// A weapon without a usable speed counts as 1, which also keeps a zero out of the divisions in the
// windup and windout.
float PlayerCharacterCombat::GetAttackAnimSpeed() const {
  const Ref<ItemData> weapon = Weapon();
  const float speed = weapon && weapon->attack_speed > kLeastAttackSpeed ? weapon->attack_speed : 1;
  return speed * character_attr->GetAttackMult();
}

int PlayerCharacterCombat::GetAttackStrikes() const { return Weapon() ? std::max(Weapon()->strike_per_attack, 1) : 1; }

int PlayerCharacterCombat::GetAttackStrikes(Ref<Destructible> target) const {
  return CanWeaponHitTarget(target) ? GetAttackStrikes() : 1;
}

// The floor also covers a weapon whose interval is zero or negative, so that strikes remain apart
// in time.
float PlayerCharacterCombat::GetAttackStikesInterval() const {
  return Weapon() ? std::max(Weapon()->strike_interval, kLeastStrikeInterval) : kLeastStrikeInterval;
}

float PlayerCharacterCombat::GetAttackStikesInterval(Ref<Destructible> target) const {
  return CanWeaponHitTarget(target) ? GetAttackStikesInterval() : kLeastStrikeInterval;
}

Ref<ItemData> PlayerCharacterCombat::Weapon() const { return character->EquipData()->GetEquippedWeaponData(); }

// Null without a ranged weapon, without a matching stack or with an empty one. HasRangedWeapon
// must be asked first, because projectile_group is read from the weapon unchecked.
Ref<ItemData> PlayerCharacterCombat::Ammunition() const {
  if (!HasRangedWeapon()) return nullptr;
  const auto stack = character->Inventory()->GetFirstItemInGroup(Weapon()->projectile_group);
  return stack && stack->quantity > 0 ? stack->GetItem() : nullptr;
}

bool PlayerCharacterCombat::HasRangedWeapon() const { return Weapon() && Weapon()->IsRangedWeapon(); }

bool PlayerCharacterCombat::HasRangedProjectile() const { return Ammunition() != nullptr; }

bool PlayerCharacterCombat::CanWeaponAttack() const { return !HasRangedWeapon() || HasRangedProjectile(); }

bool PlayerCharacterCombat::CanWeaponAttackRanged(Ref<Destructible> target) const {
  return target && target->CanAttackRanged() && HasRangedProjectile();
}

// A melee weapon passes whatever the target, even null. A ranged one needs ammunition and a target
// open to ranged attacks; with bare hands the answer is false, which sends callers to the hand
// values.
bool PlayerCharacterCombat::CanWeaponHitTarget(Ref<Destructible> target) const {
  return Weapon() && (Weapon()->IsMeleeWeapon() || CanWeaponAttackRanged(target));
}

// Kills are counted under the id of the data, so all targets sharing that id share one count. Null
// gives 0.
int PlayerCharacterCombat::CountTotalKilled(Ref<CraftData> craftable) const {
  return craftable ? character->SaveData()->GetKillCount(craftable->id) : 0;
}

void PlayerCharacterCombat::ResetKillCount(Ref<CraftData> craftable) {
  if (craftable) character->SaveData()->ResetKillCount(craftable->id);
}

void PlayerCharacterCombat::ResetKillCount() { character->SaveData()->ResetKillCount(); }

}  // namespace Thornvale
