/*
 * Registers the shared gun settings with the engine and ties each field to the name it is
 * described under. The outer type describes its two groups as single fields, and each group lists
 * its own members, so a new setting needs a line in the Describe of the struct that holds it.
 */
#include "fps/equipment/weapons/projectile_weapon_info.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(ProjectileWeaponInfo);

void ProjectileWeaponInfo::ShootingInfo::Describe(Type<ShootingInfo>& type) {
  type.Field("EnableAmmo", &ShootingInfo::EnableAmmo);
  type.Field("MagazineSize", &ShootingInfo::MagazineSize);
  type.Field("Modes", &ShootingInfo::Modes);
  // Read at the uses so far divided by the magazine size: the 15th use with a magazine of 30 reads
  // the curve at 0.5. The default stays at 1 and leaves the wait unchanged.
  type.Field("FireRateOverTime", &ShootingInfo::FireRateOverTime);
  type.Field("FireDuration", &ShootingInfo::FireDuration);
  // Sets both the number of shots and their spacing, since BurstDuration is divided by it. Raising
  // it alone makes the burst faster, not longer.
  type.Field("BurstLength", &ShootingInfo::BurstLength);
  type.Field("BurstDuration", &ShootingInfo::BurstDuration);
  type.Field("BurstPause", &ShootingInfo::BurstPause);
  type.Field("RoundsPerMinute", &ShootingInfo::RoundsPerMinute);
  type.Field("HasDryFireAnim", &ShootingInfo::HasDryFireAnim);
  // When set, every second shot sends the animator 2 or 3 as its "Fire Index", so the animator
  // needs states for both.
  type.Field("HasAlternativeFireAnim", &ShootingInfo::HasAlternativeFireAnim);
  type.Field("FireAnimationSpeed", &ShootingInfo::FireAnimationSpeed);
  type.Field("ShootAudio", &ShootingInfo::ShootAudio);
  type.Field("ShootTailAudio", &ShootingInfo::ShootTailAudio);
  type.Field("DryShootAudio", &ShootingInfo::DryShootAudio);
  type.Field("FireModeChangeAudio", &ShootingInfo::FireModeChangeAudio);
  type.Field("HandlingAudio", &ShootingInfo::HandlingAudio);
  type.Field("CasingDropAudio", &ShootingInfo::CasingDropAudio);
  type.Field("HandlingCamForces", &ShootingInfo::HandlingCamForces);
}

void ProjectileWeaponInfo::ReloadingInfo::Describe(Type<ReloadingInfo>& type) {
  type.Field("ReloadType", &ReloadingInfo::ReloadType);
  type.Field("ReloadStartDuration", &ReloadingInfo::ReloadStartDuration);
  type.Field("ReloadDuration", &ReloadingInfo::ReloadDuration);
  type.Field("ReloadEndDuration", &ReloadingInfo::ReloadEndDuration);
  type.Field("HasEmptyReload", &ReloadingInfo::HasEmptyReload);
  type.Field("EmptyReloadDuration", &ReloadingInfo::EmptyReloadDuration);
  type.Field("ProgressiveEmptyReload", &ReloadingInfo::ProgressiveEmptyReload);
  // Equip passes both animation speeds to the animator. They are separate from the durations
  // above, so the two have to be tuned together.
  type.Field("ReloadAnimationSpeed", &ReloadingInfo::ReloadAnimationSpeed);
  type.Field("EmptyReloadAnimationSpeed", &ReloadingInfo::EmptyReloadAnimationSpeed);
  type.Field("ReloadSounds", &ReloadingInfo::ReloadSounds);
  type.Field("ReloadStartSounds", &ReloadingInfo::ReloadStartSounds);
  type.Field("ReloadEndSounds", &ReloadingInfo::ReloadEndSounds);
  type.Field("EmptyReloadSounds", &ReloadingInfo::EmptyReloadSounds);
  type.Field("ReloadLoopCamForces", &ReloadingInfo::ReloadLoopCamForces);
  type.Field("ReloadStartCamForces", &ReloadingInfo::ReloadStartCamForces);
  type.Field("ReloadEndCamForces", &ReloadingInfo::ReloadEndCamForces);
  type.Field("EmptyReloadLoopCamForces", &ReloadingInfo::EmptyReloadLoopCamForces);
}

void ProjectileWeaponInfo::Describe(Type<ProjectileWeaponInfo>& type) {
  // Brings in the fields of the base settings, which are not listed here.
  type.Base<EquipmentItemInfo>();
  type.Field("Shooting", &ProjectileWeaponInfo::Shooting);
  type.Field("Reloading", &ProjectileWeaponInfo::Reloading);
}

}  // namespace Brackfell
