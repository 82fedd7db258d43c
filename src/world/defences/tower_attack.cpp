/*
 * Counts up a cooldown and, each time it runs out, launches a projectile at the nearest enemy in
 * range.
 */
#include "world/defences/tower_attack.h"

#include "engine/prelude.h"
#include "world/objects/buildable.h"
#include "world/objects/destructible.h"
#include "world/objects/projectile.h"
#include "world/objects/world_helpers.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(TowerAttack);

namespace {

constexpr float kDefaultShotHeight = 2;  // metres

}  // namespace

void TowerAttack::Describe(Type<TowerAttack>& type) {
  type.Field("attack_damage", &TowerAttack::attack_damage);
  type.Field("attack_range", &TowerAttack::attack_range);
  type.Field("attack_cooldown", &TowerAttack::attack_cooldown);
  type.Field("shoot_root", &TowerAttack::shoot_root);
  type.Field("projectile_prefab", &TowerAttack::projectile_prefab);
}

void TowerAttack::OnCreated() {
  buildable = GetComponent<Buildable>();
  destruct = GetComponent<Destructible>();
}

void TowerAttack::OnFrame() {
  // Time stands still while the game is paused or the tower is being built, so the first shot
  // comes a full cooldown after that.
  if (IsGamePaused() || (buildable && buildable->IsBuilding())) return;
  timer += Time::Delta();
  if (timer <= attack_cooldown) return;
  // Restarts even if no enemy is found; one that appears just afterwards waits out the cooldown.
  timer = 0;
  ShootNearestEnemy();
}

void TowerAttack::ShootNearestEnemy() {
  Shoot(Destructible::GetNearestAttack(AttackTeam::Enemy, Position(), attack_range));
}

void TowerAttack::Shoot(Ref<Destructible> target) {
  if (!target || !projectile_prefab) return;
  const Vec3 from = GetShootPos();
  // Aims from the muzzle at the target's centre, and names this tower's Destructible, which may be
  // null, as the shooter.
  Projectile::Launch(projectile_prefab, from, target->GetCenter() - from, attack_damage)->shooter = destruct;
}

Vec3 TowerAttack::GetShootPos() const {
  return shoot_root ? shoot_root->Position() : Position() + kUp * kDefaultShotHeight;
}

}  // namespace Thornvale
