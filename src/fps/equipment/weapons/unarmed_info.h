#pragma once

#include "fps/equipment/weapons/melee_weapon_info.h"

namespace Brackfell {

/// The settings of the bare hands.
class UnarmedInfo : public MeleeWeaponInfo {
 public:
  /// When the arms are seen.
  struct UnarmedSettingsInfo {
    bool AlwaysShowArms = false;
    float ArmsShowDuration = 3;  ///< Seconds without a press, after which they are lowered.
    DelayedSound ShowArmsAudio;
    float RunAnimSpeed = 1;
    float RunAnimStartTime = 0.5F;  ///< Not applied: the run always plays from its start.

    static void Describe(engine::Type<UnarmedSettingsInfo>& type);
  };

  UnarmedSettingsInfo UnarmedSettings;

  static void Describe(engine::Type<UnarmedInfo>& type);
};

}  // namespace Brackfell
