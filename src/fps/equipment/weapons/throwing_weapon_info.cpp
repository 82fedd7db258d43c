/*
 * Registers the settings of a throw with the engine, so that ThrowingWeapon can read its timing,
 * speeds, templates, sounds and camera forces from one asset.
 */
#include "fps/equipment/weapons/throwing_weapon_info.h"

#include "engine/prelude.h"
#include "fps/core/projectiles/projectile.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(ThrowingWeaponInfo);

void ThrowingWeaponInfo::ThrowingInfo::Describe(Type<ThrowingInfo>& type) {
  type.Field("Projectile", &ThrowingInfo::Projectile);
  type.Field("SpawnDelay", &ThrowingInfo::SpawnDelay);
  // The throw reads this delay, and not the field of the same name in ThrowingWeaponSettings.
  type.Field("ModelDisableDelay", &ThrowingInfo::ModelDisableDelay);
  type.Field("SpawnOffset", &ThrowingInfo::SpawnOffset);
  type.Field("ThrowVelocity", &ThrowingInfo::ThrowVelocity);
  type.Field("AngularSpeed", &ThrowingInfo::AngularSpeed);
  type.Field("ObjectToSpawn", &ThrowingInfo::ObjectToSpawn);
  type.Field("ObjectToSpawnOffset", &ThrowingInfo::ObjectToSpawnOffset);
  // Also divides both delays, so a faster animation brings the release forward by the same factor.
  type.Field("AnimThrowSpeed", &ThrowingInfo::AnimThrowSpeed);
  type.Field("ThrowAudio", &ThrowingInfo::ThrowAudio);
  type.Field("ThrowCamForces", &ThrowingInfo::ThrowCamForces);
}

void ThrowingWeaponInfo::Describe(Type<ThrowingWeaponInfo>& type) {
  type.Base<EquipmentItemInfo>();
  type.Field("Throwing", &ThrowingWeaponInfo::Throwing);
}

}  // namespace Brackfell
