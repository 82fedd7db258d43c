#pragma once

#include "fps/equipment/weapons/launcher_info.h"
#include "fps/equipment/weapons/projectile_weapon.h"

namespace Brackfell {

/// A bow or crossbow: its shot is an object that flies.
class LauncherWeapon : public ProjectileWeapon {
 public:
  /// The projectile that is seen lying on the launcher.
  struct LauncherSettings {
    engine::Ref<engine::SceneObject> FPProjectile;
    float EnableFPProjectileReloadDelay = 1;  ///< Seconds into a reload at which it is back.

    static void Describe(engine::Type<LauncherSettings>& type);
  };

  float m_警报 = 1;  ///< Alarm: how many metres away enemies hear a shot.
  LauncherSettings m_LauncherSettings;

  static void Describe(engine::Type<LauncherWeapon>& type);

  void Initialize(engine::Ref<EquipmentHandler> handler) override;
  void Equip(std::shared_ptr<Items::Item> item) override;
  void Unequip() override;
  float GetUseRaySpreadMod() const override { return m_L.LaunchSpread; }

 private:
  void Shoot(const std::vector<engine::Ray>& rays) override;
  void Launch(const engine::Ray& aim);
  void On_Reload();
  void ShowLoadedProjectile(bool shown) const;

  LauncherInfo::LaunchingInfo m_L;
};

}  // namespace Brackfell
