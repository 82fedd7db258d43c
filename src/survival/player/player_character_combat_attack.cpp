// PlayerCharacterCombat: the course of an attack, from the windup to the cooldown.

#include <utility>

#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_combat.h"
#include "survival/player/player_character_inventory.h"
#include "world/objects/destructible.h"
#include "world/objects/equip_attach.h"
#include "world/objects/projectile.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kAttackingTimer = -10;   ///< Far below any cooldown, so that no second attack can start.
constexpr float kBlindStrikeRange = 10;  ///< Metres within which a strike with no target looks for one.
constexpr float kAimDistance = 10;       ///< Metres ahead of the camera at which a free shot meets its line.
constexpr float kDefaultShotHeight = 1;  ///< Metres, for a weapon with no attachment point.

}  // namespace

// The timer grows while the game runs and the player is alive and not busy, so time spent in an
// attack does not count toward the cooldown.
void PlayerCharacterCombat::OnFrame() {
  if (TheGame::Get()->IsPaused() || is_dead || character->IsBusy()) return;
  attack_timer += Time::Delta();

  const Ref<Destructible> target = character->GetAutoAttackTarget();
  // Also covers having no target, as a null one is never in range.
  if (!IsAttackTargetInRange(target)) return;
  // Turning and pausing happen on each free frame in range, even during the cooldown; DoAttack
  // then refuses until the timer is ready.
  character->FaceTorward(target->Position());
  character->PauseAutoMove();
  DoAttack(target);
}

bool PlayerCharacterCombat::IsReadyToAttack() const {
  return !character->IsBusy() && attack_timer > GetAttackCooldown();
}

void PlayerCharacterCombat::DoAttack(Ref<Destructible> target) {
  if (target && IsReadyToAttack()) StartAttack(AttackRun(target));
}

void PlayerCharacterCombat::DoAttackNoTarget() {
  if (IsReadyToAttack()) StartAttack(AttackRunNoTarget());
}

// Sets the state before the routine starts, so that listeners to onAttack already find the player
// attacking and busy.
void PlayerCharacterCombat::StartAttack(Routine routine) {
  attack_timer = kAttackingTimer;
  is_attacking = true;
  character->SetBusy(true);
  attack_routine = StartRoutine(std::move(routine));
}

// A stopped routine does not reach the end of WindOut, so its closing steps are done here. The
// timer restarts at 0, which makes a cancelled attack cost a full cooldown too.
void PlayerCharacterCombat::CancelAttack() {
  if (!is_attacking) return;
  attack_timer = 0;
  is_attacking = false;
  character->SetBusy(false);
  character->StopAutoMove();
  StopRoutine(attack_routine);
}

Routine PlayerCharacterCombat::AttackRun(Ref<Destructible> target) {
  // Decided once, before the windup, so that listeners and the strikes go by the same answer.
  // ShootAt asks again for each shot, since ammunition may run out between strikes.
  const bool ranged = CanWeaponAttackRanged(target);
  onAttack.Invoke(target, ranged);
  character->FaceTorward(target->Position());
  co_await WindUp();

  const float interval = GetAttackStikesInterval(target);
  // The wait follows the last strike as well. Three strikes 0.2 seconds apart fall at 0, 0.2 and
  // 0.4 after the windup, and the windout begins at 0.6.
  for (int strikes = GetAttackStrikes(target); strikes > 0; --strikes) {
    // The weapon may have been taken off during the windup; the attack then goes on as a blow by
    // hand.
    if (ranged && Weapon()) {
      ShootAt(target);
    } else {
      Hit(target);
    }
    co_await Seconds(interval);
  }

  co_await WindOut();
  if (attack_type == PlayerAttackBehavior::ClickToHit) character->StopAutoMove();
}

Routine PlayerCharacterCombat::AttackRunNoTarget() {
  if (TheCamera::Get()->IsFreeRotation()) character->FaceFront();
  onAttack.Invoke(nullptr, true);
  co_await WindUp();

  const float interval = GetAttackStikesInterval();
  for (int strikes = GetAttackStrikes(); strikes > 0; --strikes) {
    StrikeNoTarget();
    co_await Seconds(interval);
  }
  co_await WindOut();
}

// Wear is charged once per attack, however many strikes follow, and an attack cancelled before the
// wait ends costs none.
Routine PlayerCharacterCombat::WindUp() {
  co_await Seconds(GetAttackWindup());
  character->Inventory()->UpdateAllEquippedItemsDurability(true, -1);
}

// The timer leaves its blocking value here but stands still until the player is free. With the
// default values, no weapon and a multiplier of 1, attacks therefore start at least 0.7 + 0.01 +
// 0.4 + 1 = 2.11 seconds apart.
Routine PlayerCharacterCombat::WindOut() {
  attack_timer = 0;
  co_await Seconds(GetAttackWindout());
  character->SetBusy(false);
  is_attacking = false;
}

void PlayerCharacterCombat::StrikeNoTarget() {
  if (HasRangedWeapon()) {
    ShootAhead();
  } else {
    // The wide search does not lengthen the reach: Hit still drops a target beyond the normal
    // attack range, or a null one if nothing was found.
    Hit(Destructible::GetNearestAutoAttack(character, character->GetInteractCenter(), kBlindStrikeRange));
  }
}

// Range is tested at the moment of the strike, so a target that moved off during the windup is
// missed and onAttackHit stays silent.
void PlayerCharacterCombat::Hit(Ref<Destructible> target) {
  if (!IsAttackTargetInRange(target)) return;
  target->TakeDamage(character, GetAttackDamage(target));
  onAttackHit.Invoke(target);
}

void PlayerCharacterCombat::ShootAt(Ref<Destructible> target) {
  // Passing this test also means that there is ammunition, so the next lines can use it without a
  // check.
  if (!CanWeaponAttackRanged(target)) return;
  const Ref<ItemData> ammunition = Ammunition();
  Shoot(ammunition, target->GetCenter() - GetProjectileSpawnPos());
  character->Inventory()->UseItem(ammunition, 1);
}

void PlayerCharacterCombat::ShootAhead() {
  // Held in a variable because Ammunition() would return null once the last piece has been used.
  const Ref<ItemData> ammunition = Ammunition();
  if (!ammunition) return;
  // A shot into the blue is paid for before it leaves the bow.
  character->Inventory()->UseItem(ammunition, 1);
  const Ref<TheCamera> camera = TheCamera::Get();
  if (camera->IsFreeRotation()) {
    Shoot(ammunition, camera->GetFacingDir())->SetInitialCurve(GetAimDir(kAimDistance), kAimDistance);
  } else {
    Shoot(ammunition, Forward());
  }
}

// Needs a ranged weapon in hand and ammunition that is not null. The damage is the sum of both: a
// weapon of 8 with ammunition of 4 launches a projectile with 12.
Ref<Projectile> PlayerCharacterCombat::Shoot(Ref<ItemData> ammunition, Vec3 direction) {
  const int damage = Weapon()->m_伤害 + ammunition->m_伤害;
  const auto projectile = Projectile::Launch(ammunition->projectile_prefab, GetProjectileSpawnPos(), direction, damage);
  projectile->player_shooter = character;
  return projectile;
}

// Needs a weapon in hand, as its slot and side are read to find the attachment point.
Vec3 PlayerCharacterCombat::GetProjectileSpawnPos() const {
  const Ref<ItemData> weapon = Weapon();
  const Ref<EquipAttach> hand = character->Inventory()->GetEquipAttachment(weapon->equip_slot, weapon->equip_side);
  return hand ? hand->Position() : Position() + kUp * kDefaultShotHeight;
}

// Aims from the body at a point on the camera's line, so the two lines meet there. With the camera
// at (0, 2, -4) facing +z and a distance of 10, the point is (0, 2, 6); from a collider centre of
// (0, 1, 0) the direction is (0, 1, 6), normalized.
Vec3 PlayerCharacterCombat::GetAimDir(float distance) const {
  const Ref<TheCamera> camera = TheCamera::Get();
  return Normalized(camera->Position() + camera->GetFacingDir() * distance - character->GetColliderCenter());
}

}  // namespace Thornvale
