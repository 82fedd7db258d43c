/*
 * Registers the settings that Unarmed reads for showing the arms and for the speed of the run
 * animation.
 */
#include "fps/equipment/weapons/unarmed_info.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(UnarmedInfo);

void UnarmedInfo::UnarmedSettingsInfo::Describe(Type<UnarmedSettingsInfo>& type) {
  type.Field("AlwaysShowArms", &UnarmedSettingsInfo::AlwaysShowArms);
  type.Field("ArmsShowDuration", &UnarmedSettingsInfo::ArmsShowDuration);
  type.Field("ShowArmsAudio", &UnarmedSettingsInfo::ShowArmsAudio);
  type.Field("RunAnimSpeed", &UnarmedSettingsInfo::RunAnimSpeed);
  type.Field("RunAnimStartTime", &UnarmedSettingsInfo::RunAnimStartTime);
}

void UnarmedInfo::Describe(Type<UnarmedInfo>& type) {
  // The arms build on the melee settings, since Unarmed hands its punches to MeleeWeapon.
  type.Base<MeleeWeaponInfo>();
  type.Field("UnarmedSettings", &UnarmedInfo::UnarmedSettings);
}

}  // namespace Brackfell
