#pragma once

#include "fps/equipment/weapons/gun_info.h"
#include "fps/equipment/weapons/projectile_weapon.h"

namespace Brackfell {

/// A firearm whose pellets are rays that hit at once.
class Gun : public ProjectileWeapon {
 public:
  float m_警报 = 1;  ///< Alarm: how many metres away enemies hear a shot.

  static void Describe(engine::Type<Gun>& type);

  void Initialize(engine::Ref<EquipmentHandler> handler) override;
  void Equip(std::shared_ptr<Items::Item> item) override;
  bool TryChangeUseMode() override;
  float GetUseRaySpreadMod() const override;
  int GetUseRaysAmount() const override { return m_P.RayCount; }

  /// Applies the mode's rate and stores it on the item; `SelectedFireMode` stays as it is.
  void SelectFireMode(int mode);
  /// The next mode that the gun offers, counting upward and round again; `current` if there is none.
  int GetNextFireModeIndex(int current) const;

 private:
  void Shoot(const std::vector<engine::Ray>& rays) override;
  /// Answers where the ray ended.
  engine::Vec3 DoHitscan(const engine::Ray& ray);
  float Penetration() const;

  float m_NextTimeCanChangeMode = -1;
  GunSettings::Shooting m_P;
  engine::Ref<Items::ItemProperty> m_FireModes;
};

}  // namespace Brackfell
