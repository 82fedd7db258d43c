/*
 * Shoots by launching a projectile object some time after the trigger. Shoot runs the base class,
 * the wear and the alarm at once, then leaves Launch to a delayed call, which hides the projectile
 * seen on the launcher and spawns the flying one. A reload brings the seen one back, through a
 * listener that is added in Equip and removed in Unequip.
 */
#include "fps/equipment/weapons/launcher_weapon.h"

#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/projectiles/shafted_projectile.h"
#include "fps/equipment/weapons/weapon_tools.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(LauncherWeapon);

void LauncherWeapon::LauncherSettings::Describe(Type<LauncherSettings>& type) {
  type.Field("FPProjectile", &LauncherSettings::FPProjectile);
  type.Field("EnableFPProjectileReloadDelay", &LauncherSettings::EnableFPProjectileReloadDelay);
}

void LauncherWeapon::Describe(Type<LauncherWeapon>& type) {
  type.Base<ProjectileWeapon>();
  type.Field("m_警报", &LauncherWeapon::m_警报);
  type.Field("m_LauncherSettings", &LauncherWeapon::m_LauncherSettings);
}

void LauncherWeapon::Initialize(Ref<EquipmentHandler> handler) {
  ProjectileWeapon::Initialize(handler);
  m_L = EInfo().As<LauncherInfo>()->Launching;
}

void LauncherWeapon::Equip(std::shared_ptr<Items::Item> item) {
  ProjectileWeapon::Equip(item);
  ShowLoadedProjectile(CanBeUsed());
  Player()->Reload.AddStartListener(this, &LauncherWeapon::On_Reload);
}

void LauncherWeapon::Unequip() {
  ProjectileWeapon::Unequip();
  Player()->Reload.RemoveStartListener(this, &LauncherWeapon::On_Reload);
}

void LauncherWeapon::Shoot(const std::vector<Ray>& rays) {
  ProjectileWeapon::Shoot(rays);
  f_更新远程武器耐久();
  FPS_Player::f_警报(m_警报);
  // Takes a copy of the first ray, since the caller's vector may be gone when the delay ends; rays
  // must not be empty.
  After(m_L.LaunchDelay, [this, aim = rays.front()] { Launch(aim); });
}

void LauncherWeapon::Launch(const Ray& aim) {
  ShowLoadedProjectile(false);
  if (!m_L.ProjectileTemplate) {
    Log::Error("No projectile template is assigned to '{}'.", Owner()->GetName());
    return;
  }
  const auto projectile = SpawnAlong(m_L.ProjectileTemplate, aim, *Owner(), m_L.SpawnOffset);
  // The speed follows the projectile's own forward axis after spawning, not the direction of aim.
  projectile->GetComponent<RigidBody>()->SetVelocity(projectile->Forward() * m_L.LaunchSpeed);
  projectile->Launch(Player());
  projectile->CheckForSurfaces(aim);
  FireHitPoints.Send({kZero});
}

void LauncherWeapon::On_Reload() {
  After(m_LauncherSettings.EnableFPProjectileReloadDelay, [this] {
    // The reload may have ended during the wait, and then the projectile stays as it is.
    if (Player()->Reload.Active()) ShowLoadedProjectile(true);
  });
}

void LauncherWeapon::ShowLoadedProjectile(bool shown) const {
  if (m_LauncherSettings.FPProjectile) m_LauncherSettings.FPProjectile->SetActive(shown);
}

}  // namespace Brackfell
