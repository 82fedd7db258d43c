/*
 * Describes a melee weapon's settings to the engine's reflection: the shared ones for casting and
 * choosing, and a list of swings with their own timing, damage, sounds and camera kicks.
 * MeleeWeapon reads them from this asset while it runs, and points straight at the entries of
 * Swings.
 */
#include "fps/equipment/weapons/melee_weapon_info.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(MeleeWeaponInfo);

void MeleeWeaponInfo::SwingData::Describe(Type<SwingData>& type) {
  type.Field("SwingName", &SwingData::SwingName);
  type.Field("Cooldown", &SwingData::Cooldown);
  // Waited out after the swing begins and before the sphere is cast; Cooldown counts from the same
  // start.
  type.Field("CastDelay", &SwingData::CastDelay);
  type.Field("CastRadius", &SwingData::CastRadius);
  // Given as a positive amount to do harm; the weapon negates it for the damage record.
  type.Field("HitDamage", &SwingData::HitDamage);
  type.Field("HitImpact", &SwingData::HitImpact);
  type.Field("AnimationIndex", &SwingData::AnimationIndex);
  type.Field("AnimationSpeed", &SwingData::AnimationSpeed);
  type.Field("SwingAudio", &SwingData::SwingAudio);
  type.Field("HitAudio", &SwingData::HitAudio);
  type.Field("SwingCamForces", &SwingData::SwingCamForces);
  type.Field("HitCamForces", &SwingData::HitCamForces);
}

void MeleeWeaponInfo::MeleeSettingsInfo::Describe(Type<MeleeSettingsInfo>& type) {
  type.Field("HitMask", &MeleeSettingsInfo::HitMask);
  type.Field("MaxHitDistance", &MeleeSettingsInfo::MaxHitDistance);
  type.Field("ImpactEffect", &MeleeSettingsInfo::ImpactEffect);
  type.Field("DamageType", &MeleeSettingsInfo::DamageType);
  type.Field("CanContinuouslyAttack", &MeleeSettingsInfo::CanContinuouslyAttack);
  type.Field("ResetSwingsIfNotUsed", &MeleeSettingsInfo::ResetSwingsIfNotUsed);
  // Affects the choice of swing only with ResetSwingsIfNotUsed on.
  type.Field("ResetSwingsDelay", &MeleeSettingsInfo::ResetSwingsDelay);
  type.Field("SwingSelection", &MeleeSettingsInfo::SwingSelection);
  type.Field("Swings", &MeleeSettingsInfo::Swings).Required();
}

void MeleeWeaponInfo::Describe(Type<MeleeWeaponInfo>& type) {
  type.Base<EquipmentItemInfo>();
  type.Field("MeleeSettings", &MeleeWeaponInfo::MeleeSettings);
}

}  // namespace Brackfell
