/*
 * Registers the settings asset for held items and binds its fields, block by block, to the string
 * names by which the reflection layer knows them. The outer `Describe` lists four blocks, and each
 * block type describes its own members. Derived infos such as `CompassInfo` take all of this in
 * through `type.Base<EquipmentItemInfo>()` and add one block of their own.
 */
#include "fps/equipment/equipment_item_info.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EquipmentItemInfo);

void EquipmentItemInfo::GeneralSettings::Describe(Type<GeneralSettings>& type) {
  type.Field("UseWhileAirborne", &GeneralSettings::UseWhileAirborne);
  type.Field("UseWhileRunning", &GeneralSettings::UseWhileRunning);
  type.Field("CanStopReloading", &GeneralSettings::CanStopReloading);
  type.Field("CrosshairID", &GeneralSettings::CrosshairID);
  // Zero switches the stamina check off. Any other cost must be strictly below the player's
  // stamina, so a cost of 10 is refused at exactly 10.
  type.Field("StaminaTakePerUse", &GeneralSettings::StaminaTakePerUse);
  type.Field("MovementSpeedMod", &GeneralSettings::MovementSpeedMod);
}

void EquipmentItemInfo::ToggleWeaponStateModule::Describe(Type<ToggleWeaponStateModule>& type) {
  // In `Unequipping`, this is also how long `PlayerEquipmentController` waits before it shows the
  // next item.
  type.Field("Duration", &ToggleWeaponStateModule::Duration);
  type.Field("AnimationSpeed", &ToggleWeaponStateModule::AnimationSpeed);
  type.Field("Audio", &ToggleWeaponStateModule::Audio);
  type.Field("CameraForces", &ToggleWeaponStateModule::CameraForces);
}

void EquipmentItemInfo::AimingSettings::Describe(Type<AimingSettings>& type) {
  type.Field("Enabled", &AimingSettings::Enabled);
  type.Field("AimThreshold", &AimingSettings::AimThreshold);
  type.Field("AimCamHeadbobMod", &AimingSettings::AimCamHeadbobMod);
  type.Field("AimMovementSpeedMod", &AimingSettings::AimMovementSpeedMod);
  type.Field("AimWhileAirborne", &AimingSettings::AimWhileAirborne);
  type.Field("UseAimBlur", &AimingSettings::UseAimBlur);
  type.Field("AimSounds", &AimingSettings::AimSounds);
}

void EquipmentItemInfo::Describe(Type<EquipmentItemInfo>& type) {
  type.Field("General", &EquipmentItemInfo::General);
  type.Field("Equipping", &EquipmentItemInfo::Equipping);
  type.Field("Unequipping", &EquipmentItemInfo::Unequipping);
  type.Field("Aiming", &EquipmentItemInfo::Aiming);
}

}  // namespace Brackfell
