#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/reflect/describable.h"
#include "fps/core/effects/sound_player.h"
#include "fps/core/springs/motion_modules.h"
#include "fps/equipment/delayed_sound.h"

namespace Brackfell {

/// The settings that every kind of held item has.
class EquipmentItemInfo : public engine::Asset {
 public:
  /// When the item may be used, and what holding and using it costs.
  struct GeneralSettings {
    bool UseWhileAirborne = false;
    bool UseWhileRunning = false;
    bool CanStopReloading = false;  ///< A single use interrupts a reload.
    int CrosshairID = 0;
    float StaminaTakePerUse = 0;
    float MovementSpeedMod = 1;

    static void Describe(engine::Type<GeneralSettings>& type);
  };

  /// Taking the item out, or putting it away.
  struct ToggleWeaponStateModule {
    float Duration = 0.6F;  ///< Seconds.
    float AnimationSpeed = 1;
    std::vector<DelayedSound> Audio;
    std::vector<DelayedCameraForce> CameraForces;

    static void Describe(engine::Type<ToggleWeaponStateModule>& type);
  };

  /// Looking down the sights.
  struct AimingSettings {
    bool Enabled = false;
    float AimThreshold = 0;  ///< Least seconds from one start to the next.
    float AimCamHeadbobMod = 0;
    float AimMovementSpeedMod = 0;
    bool AimWhileAirborne = false;
    bool UseAimBlur = false;
    SoundPlayer AimSounds;

    static void Describe(engine::Type<AimingSettings>& type);
  };

  GeneralSettings General;
  ToggleWeaponStateModule Equipping;
  ToggleWeaponStateModule Unequipping;
  AimingSettings Aiming;

  static void Describe(engine::Type<EquipmentItemInfo>& type);
};

}  // namespace Brackfell
