#pragma once

#include "fps/equipment/weapons/projectile_weapon_info.h"

namespace Brackfell {

class ShaftedProjectile;

/// The settings of a `LauncherWeapon`.
class LauncherInfo : public ProjectileWeaponInfo {
 public:
  /// What leaves the launcher, and how.
  struct LaunchingInfo {
    engine::Ref<ShaftedProjectile> ProjectileTemplate;
    engine::Vec3 SpawnOffset;      ///< From the eye, along the launcher's axes.
    engine::Vec3 AngularVelocity;  ///< Not applied: a shaft flies without spin.
    float LaunchSpread = 1;        ///< Degrees.
    float LaunchSpeed = 15;        ///< Metres a second.
    float LaunchDelay = 0.3F;      ///< Seconds after the trigger.

    static void Describe(engine::Type<LaunchingInfo>& type);
  };

  LaunchingInfo Launching;

  static void Describe(engine::Type<LauncherInfo>& type);
};

}  // namespace Brackfell
