#pragma once

#include <vector>

#include "fps/core/springs/motion_modules.h"
#include "fps/equipment/delayed_sound.h"
#include "fps/equipment/equipment_item_info.h"

namespace Brackfell {

class Projectile;

/// The settings of a `ThrowingWeapon`.
class ThrowingWeaponInfo : public EquipmentItemInfo {
 public:
  /// The throw. Delays are seconds from the press at animation speed 1; offsets are from the eye, along the weapon's
  /// axes.
  struct ThrowingInfo {
    engine::Ref<Brackfell::Projectile> Projectile;
    float SpawnDelay = 1;
    float ModelDisableDelay = 0.9F;
    engine::Vec3 SpawnOffset;
    float ThrowVelocity = 15;                        ///< Metres a second.
    float AngularSpeed = 0;                          ///< Radians a second.
    engine::Ref<engine::SceneObject> ObjectToSpawn;  ///< Let go of with the throw, such as a pin.
    engine::Vec3 ObjectToSpawnOffset;
    float AnimThrowSpeed = 1;
    std::vector<DelayedSound> ThrowAudio;
    std::vector<DelayedCameraForce> ThrowCamForces;

    static void Describe(engine::Type<ThrowingInfo>& type);
  };

  ThrowingInfo Throwing;

  static void Describe(engine::Type<ThrowingWeaponInfo>& type);
};

}  // namespace Brackfell
