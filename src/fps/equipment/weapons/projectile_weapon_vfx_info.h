#pragma once

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace Brackfell {

/// The settings of a `ProjectileWeaponVFX`. An effect without a template is left out.
class ProjectileWeaponVFXInfo : public engine::Asset {
 public:
  /// What leaves the muzzle.
  struct ParticleEffectsInfo {
    engine::Ref<engine::SceneObject> MuzzleFlashTemplate;
    engine::Vec3 MuzzleFlashOffset;
    engine::Vec2 MuzzleFlashRandomScale;  ///< Least and most.
    engine::Vec3 MuzzleFlashRandomRot;    ///< Degrees either way.
    engine::Ref<engine::SceneObject> TracerTemplate;
    engine::Vec3 TracerOffset;  ///< When firing from the hip.

    static void Describe(engine::Type<ParticleEffectsInfo>& type);
  };

  /// What leaves the ejection port.
  struct CasingEjectionInfo {
    engine::Ref<engine::SceneObject> CasingTemplate;
    float SpawnDelay = 0;  ///< Seconds after the shot.
    float CasingScale = 1;
    float Spin = 0;  ///< Radians a second about each axis, at most.
    engine::Vec3 SpawnOffset;
    engine::Vec3 AimSpawnOffset;
    engine::Vec3 SpawnVelocity;  ///< Along the weapon's axes.

    static void Describe(engine::Type<CasingEjectionInfo>& type);
  };

  /// The empty magazine that falls at a reload.
  struct MagazineEjectionInfo {
    engine::Ref<engine::SceneObject> MagazineTemplate;
    float SpawnDelay = 0;                  ///< Seconds into the reload.
    engine::Vec3 MagazineVelocity;         ///< A force, for one physics step.
    engine::Vec3 MagazineAngularVelocity;  ///< A torque, likewise.

    static void Describe(engine::Type<MagazineEjectionInfo>& type);
  };

  ParticleEffectsInfo ParticleEffects;
  CasingEjectionInfo CasingEjection;
  MagazineEjectionInfo MagazineEjection;

  static void Describe(engine::Type<ProjectileWeaponVFXInfo>& type);

  /// Makes the scene's pools for its templates, sized for a weapon with that magazine.
  void CreatePools(int magazineSize) const;
};

}  // namespace Brackfell
