#pragma once

#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "fps/core/damage/damage_info.h"
#include "fps/core/springs/spring_settings.h"
#include "fps/core/surfaces/surface_effects.h"
#include "fps/equipment/delayed_sound.h"
#include "fps/equipment/equipment_item_info.h"

namespace Brackfell {

/// The settings of a `MeleeWeapon`. Durations are seconds, lengths metres.
class MeleeWeaponInfo : public EquipmentItemInfo {
 public:
  /// One way to strike.
  struct SwingData {
    std::string SwingName = "Strong Attack";
    float Cooldown = 1;
    float CastDelay = 0.4F;  ///< Until the blow lands.
    float CastRadius = 0.2F;
    float HitDamage = 15;
    float HitImpact = 30;
    int AnimationIndex = 0;
    float AnimationSpeed = 1;
    DelayedSound SwingAudio;
    DelayedSound HitAudio;
    RecoilForce SwingCamForces;
    RecoilForce HitCamForces;

    static void Describe(engine::Type<SwingData>& type);
  };

  /// What all swings share, and how one is chosen.
  struct MeleeSettingsInfo {
    engine::LayerMask HitMask;
    float MaxHitDistance = 1.5F;
    SurfaceEffects ImpactEffect = SurfaceEffects::Slash;
    Brackfell::DamageType DamageType = Brackfell::DamageType::Hit;
    bool CanContinuouslyAttack = false;
    bool ResetSwingsIfNotUsed = false;  ///< After a pause of `ResetSwingsDelay`, the first swing comes next.
    float ResetSwingsDelay = 1;
    ItemSelection::Method SwingSelection = ItemSelection::Method::RandomExcludeLast;
    std::vector<SwingData> Swings;  ///< At least one.

    static void Describe(engine::Type<MeleeSettingsInfo>& type);
  };

  MeleeSettingsInfo MeleeSettings;

  static void Describe(engine::Type<MeleeWeaponInfo>& type);
};

}  // namespace Brackfell
