#pragma once

#include "fps/equipment/weapons/weapon_corrector.h"

namespace Brackfell {

/// Also turns a revolver's cylinder on by one chamber after each shot.
class RevolverCyllinderCorrector : public WeaponCorrector {
 public:
  /// The cylinder and its step. Every clip must pose it, or the turns add up.
  struct CyllinderCorrector {
    engine::Ref<engine::SceneObject> Cyllinder;
    engine::Vec3 RotationAxis;            ///< Euler angles of one chamber.
    float RotationDelay = 0.5F;           ///< Seconds after the shot.
    float RotationSpeed = 1;              ///< Share of the remaining turn a second.
    float ReloadResetCyllinderDelay = 0;  ///< Seconds into a reload.

    static void Describe(engine::Type<CyllinderCorrector>& type);
  };

  CyllinderCorrector m_CyllinderCorrector;

  static void Describe(engine::Type<RevolverCyllinderCorrector>& type);

 private:
  void OnAmmoChanged(ProjectileWeapon::AmmoInfo ammo) override;
  void OnReload() override;
  void OnLateFrame() override;

  engine::Vec3 m_CyllinderRot;
  engine::Vec3 m_NewCyllinderRot;
};

}  // namespace Brackfell
