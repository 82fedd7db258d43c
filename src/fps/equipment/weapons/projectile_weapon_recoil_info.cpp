/*
 * Registers the recoil settings with the engine and names the fields of the weapon's part and the
 * camera's part, each described by its own struct.
 */
#include "fps/equipment/weapons/projectile_weapon_recoil_info.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(ProjectileWeaponRecoilInfo);

void ProjectileWeaponRecoilInfo::WeaponRecoilModule::Describe(Type<WeaponRecoilModule>& type) {
  type.Field("RecoilOverTime", &WeaponRecoilModule::RecoilOverTime);
  type.Field("SpringData", &WeaponRecoilModule::SpringData);
  type.Field("ShootForce", &WeaponRecoilModule::ShootForce);
  type.Field("AimShootForce", &WeaponRecoilModule::AimShootForce);
  type.Field("DryFireForce", &WeaponRecoilModule::DryFireForce);
  type.Field("ChangeFireModeForce", &WeaponRecoilModule::ChangeFireModeForce);
}

void ProjectileWeaponRecoilInfo::CameraRecoilModule::Describe(Type<CameraRecoilModule>& type) {
  // Scales both the kick and the climb while aiming: at 0.75, a pattern rate of 4 degrees a second
  // becomes 3.
  type.Field("AimMultiplier", &CameraRecoilModule::AimMultiplier);
  type.Field("RecoilPatternMultiplier", &CameraRecoilModule::RecoilPatternMultiplier);
  // The order counts, as each use of a sequence reads the next entry. An empty list switches off
  // the climb and the return, but not the kicks.
  type.Field("RecoilPattern", &CameraRecoilModule::RecoilPattern);
  type.Field("HasRecoilControl", &CameraRecoilModule::HasRecoilControl);
  type.Field("RecoilControlCurve", &CameraRecoilModule::RecoilControlCurve);
  type.Field("RecoilControlDelay", &CameraRecoilModule::RecoilControlDelay);
  // The first number is the slowest return and the second the fastest, so they must be given in
  // that order.
  type.Field("RecoilControlSpeedRange", &CameraRecoilModule::RecoilControlSpeedRange);
  type.Field("RecoilControlSpeedMod", &CameraRecoilModule::RecoilControlSpeedMod);
  type.Field("SpringData", &CameraRecoilModule::SpringData);
  type.Field("ShootForce", &CameraRecoilModule::ShootForce);
  type.Field("ShootShake", &CameraRecoilModule::ShootShake);
}

void ProjectileWeaponRecoilInfo::Describe(Type<ProjectileWeaponRecoilInfo>& type) {
  type.Field("ViewModelRecoil", &ProjectileWeaponRecoilInfo::ViewModelRecoil);
  type.Field("CameraRecoil", &ProjectileWeaponRecoilInfo::CameraRecoil);
}

}  // namespace Brackfell
