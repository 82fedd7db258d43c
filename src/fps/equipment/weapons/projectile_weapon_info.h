#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "fps/core/effects/sound_player.h"
#include "fps/core/springs/motion_modules.h"
#include "fps/equipment/delayed_sound.h"
#include "fps/equipment/equipment_item_info.h"

namespace Brackfell {

/// The settings that guns and launchers share. Durations are seconds.
class ProjectileWeaponInfo : public EquipmentItemInfo {
 public:
  /// Flags. The value of one of them is kept in an item's "Fire Mode" property.
  enum class FireMode { None = 0, Safety = 1, SemiAuto = 2, Burst = 4, FullAuto = 8, All = -1 };
  enum class ReloadType { Once, Progressive };

  /// How it fires.
  struct ShootingInfo {
    bool EnableAmmo = true;  ///< Without, it never runs dry.
    int MagazineSize = 30;
    FireMode Modes = FireMode::SemiAuto;
    engine::Curve FireRateOverTime{{{0, 1}, {1, 1}}};  ///< Over one magazine of unbroken fire.
    float FireDuration = 0.22F;                        ///< Between single shots.
    int BurstLength = 3;
    float BurstDuration = 0.3F;
    float BurstPause = 0.35F;
    int RoundsPerMinute = 450;
    bool HasDryFireAnim = false;
    bool HasAlternativeFireAnim = false;
    float FireAnimationSpeed = 1;
    SoundPlayer ShootAudio;
    SoundPlayer ShootTailAudio;  ///< The echo after the last shot of a sequence.
    SoundPlayer DryShootAudio;
    DelayedSound FireModeChangeAudio;
    std::vector<DelayedSound> HandlingAudio;
    std::vector<DelayedSound> CasingDropAudio;
    std::vector<DelayedCameraForce> HandlingCamForces;

    static void Describe(engine::Type<ShootingInfo>& type);
  };

  /// How it is reloaded.
  struct ReloadingInfo {
    ProjectileWeaponInfo::ReloadType ReloadType = ProjectileWeaponInfo::ReloadType::Once;
    float ReloadStartDuration = 0;
    float ReloadDuration = 2.5F;  ///< Of the whole reload, or of one round when it is progressive.
    float ReloadEndDuration = 0;
    bool HasEmptyReload = false;
    float EmptyReloadDuration = 3;
    bool ProgressiveEmptyReload = false;  ///< Without, an empty magazine is filled in one go.
    float ReloadAnimationSpeed = 1;
    float EmptyReloadAnimationSpeed = 1;
    std::vector<DelayedSound> ReloadSounds;
    std::vector<DelayedSound> ReloadStartSounds;
    std::vector<DelayedSound> ReloadEndSounds;
    std::vector<DelayedSound> EmptyReloadSounds;
    std::vector<DelayedCameraForce> ReloadLoopCamForces;
    std::vector<DelayedCameraForce> ReloadStartCamForces;
    std::vector<DelayedCameraForce> ReloadEndCamForces;
    std::vector<DelayedCameraForce> EmptyReloadLoopCamForces;

    static void Describe(engine::Type<ReloadingInfo>& type);
  };

  ShootingInfo Shooting;
  ReloadingInfo Reloading;

  static void Describe(engine::Type<ProjectileWeaponInfo>& type);
};

ENGINE_ENUM(ProjectileWeaponInfo::FireMode, None, Safety, SemiAuto, Burst, FullAuto, All);
ENGINE_ENUM(ProjectileWeaponInfo::ReloadType, Once, Progressive);

}  // namespace Brackfell
