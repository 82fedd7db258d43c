/*
 * Registers the effect settings with the engine and makes the object pools that the effects draw
 * from. CreatePools sizes the pools for flashes, tracers and casings by the magazine, because
 * shots use them up, while the pool for dropped magazines has a fixed size. It must run before the
 * first effect is taken, which ProjectileWeaponVFX::Initialize sees to.
 */
#include "fps/equipment/weapons/projectile_weapon_vfx_info.h"

#include "engine/prelude.h"
#include "fps/equipment/weapons/weapon_tools.h"

using namespace engine;

namespace Brackfell {

namespace {

// Seconds until each kind returns to its pool.
constexpr float kFlashLifetime = 1;
constexpr float kTracerLifetime = 3;
// With a magazine of 30 the casing pool goes up to 120, so it takes 24 shots a second, kept up for
// these 5 seconds, to have that many out at once.
constexpr float kCasingLifetime = 5;
constexpr float kMagazineLifetime = 10;

// These do not grow with the magazine size, since a reload drops at most one magazine however many
// rounds it holds.
constexpr int kFewestMagazines = 3;
constexpr int kMostMagazines = 10;

/// For what every shot spawns: two to four magazines' worth.
void CreateShotPool(Ref<SceneObject> original, int magazineSize, float lifetime) {
  // A magazine of 30 gives a pool of 60 to 120 objects, and one of 6 gives 12 to 24.
  CreateEffectPool(original, 2 * magazineSize, 4 * magazineSize, lifetime);
}

}  // namespace

ENGINE_REGISTER(ProjectileWeaponVFXInfo);

// The strings match the member names here and in the other Describe methods, so a renamed member
// needs both sides changed.
void ProjectileWeaponVFXInfo::ParticleEffectsInfo::Describe(Type<ParticleEffectsInfo>& type) {
  type.Field("MuzzleFlashTemplate", &ParticleEffectsInfo::MuzzleFlashTemplate);
  type.Field("MuzzleFlashOffset", &ParticleEffectsInfo::MuzzleFlashOffset);
  type.Field("MuzzleFlashRandomScale", &ParticleEffectsInfo::MuzzleFlashRandomScale);
  type.Field("MuzzleFlashRandomRot", &ParticleEffectsInfo::MuzzleFlashRandomRot);
  type.Field("TracerTemplate", &ParticleEffectsInfo::TracerTemplate);
  type.Field("TracerOffset", &ParticleEffectsInfo::TracerOffset);
}

void ProjectileWeaponVFXInfo::CasingEjectionInfo::Describe(Type<CasingEjectionInfo>& type) {
  type.Field("CasingTemplate", &CasingEjectionInfo::CasingTemplate);
  type.Field("SpawnDelay", &CasingEjectionInfo::SpawnDelay);
  type.Field("CasingScale", &CasingEjectionInfo::CasingScale);
  type.Field("Spin", &CasingEjectionInfo::Spin);
  type.Field("SpawnOffset", &CasingEjectionInfo::SpawnOffset);
  type.Field("AimSpawnOffset", &CasingEjectionInfo::AimSpawnOffset);
  type.Field("SpawnVelocity", &CasingEjectionInfo::SpawnVelocity);
}

void ProjectileWeaponVFXInfo::MagazineEjectionInfo::Describe(Type<MagazineEjectionInfo>& type) {
  type.Field("MagazineTemplate", &MagazineEjectionInfo::MagazineTemplate);
  type.Field("SpawnDelay", &MagazineEjectionInfo::SpawnDelay);
  type.Field("MagazineVelocity", &MagazineEjectionInfo::MagazineVelocity);
  type.Field("MagazineAngularVelocity", &MagazineEjectionInfo::MagazineAngularVelocity);
}

void ProjectileWeaponVFXInfo::Describe(Type<ProjectileWeaponVFXInfo>& type) {
  type.Field("ParticleEffects", &ProjectileWeaponVFXInfo::ParticleEffects);
  type.Field("CasingEjection", &ProjectileWeaponVFXInfo::CasingEjection);
  type.Field("MagazineEjection", &ProjectileWeaponVFXInfo::MagazineEjection);
}

void ProjectileWeaponVFXInfo::CreatePools(int magazineSize) const {
  CreateShotPool(ParticleEffects.MuzzleFlashTemplate, magazineSize, kFlashLifetime);
  CreateShotPool(ParticleEffects.TracerTemplate, magazineSize, kTracerLifetime);
  CreateEffectPool(MagazineEjection.MagazineTemplate, kFewestMagazines, kMostMagazines, kMagazineLifetime);
  CreateShotPool(CasingEjection.CasingTemplate, magazineSize, kCasingLifetime);
}

}  // namespace Brackfell
