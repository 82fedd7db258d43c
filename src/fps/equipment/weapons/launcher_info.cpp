/*
 * Describes a launcher's settings to the engine's reflection, adding the launch record to the
 * fields of ProjectileWeaponInfo.
 */
#include "fps/equipment/weapons/launcher_info.h"

#include "engine/prelude.h"
#include "fps/core/projectiles/shafted_projectile.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(LauncherInfo);

void LauncherInfo::LaunchingInfo::Describe(Type<LaunchingInfo>& type) {
  // May be left unset: LauncherWeapon then logs an error at launch and spawns nothing.
  type.Field("ProjectileTemplate", &LaunchingInfo::ProjectileTemplate);
  type.Field("SpawnOffset", &LaunchingInfo::SpawnOffset);
  type.Field("AngularVelocity", &LaunchingInfo::AngularVelocity);
  type.Field("LaunchSpread", &LaunchingInfo::LaunchSpread);
  type.Field("LaunchSpeed", &LaunchingInfo::LaunchSpeed);
  // Counted from Shoot; the projectile seen on the launcher is hidden only when this time is over.
  type.Field("LaunchDelay", &LaunchingInfo::LaunchDelay);
}

void LauncherInfo::Describe(Type<LauncherInfo>& type) {
  type.Base<ProjectileWeaponInfo>();
  type.Field("Launching", &LauncherInfo::Launching);
}

}  // namespace Brackfell
