#pragma once

#include <memory>
#include <vector>

#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_item_info.h"

namespace Brackfell {

class LightEffect;

/// The settings of a `Flashlight`.
class FlashlightInfo : public EquipmentItemInfo {
 public:
  /// One press of the switch.
  struct Switch {
    float SwitchDuration = 0.5F;  ///< Seconds until the light follows.
    float AnimSwitchSpeed = 1;
    DelayedSound SwitchOnClip;
    DelayedSound SwitchOffClip;
    DelayedCameraForce SwitchPressCamForce;

    static void Describe(engine::Type<Switch>& type);
  };

  Switch FlashlightSettings;

  static void Describe(engine::Type<FlashlightInfo>& type);
};

/// A light that each use switches on or off.
class Flashlight : public EquipmentItem {
 public:
  /// What is switched.
  struct Lamp {
    engine::Ref<LightEffect> Light;
    bool LightFadeIn = false;

    static void Describe(engine::Type<Lamp>& type);
  };

  Lamp m_FlashlightSettings;

  static void Describe(engine::Type<Flashlight>& type);

  void Initialize(engine::Ref<EquipmentHandler> eHandler) override;
  void Equip(std::shared_ptr<Items::Item> item) override;
  bool TryUseOnce(const std::vector<engine::Ray>& itemUseRays, int useType) override;

 private:
  static inline const engine::Name animHash_Use{"Use"};
  static inline const engine::Name animHash_UseSpeed{"Use Speed"};

  void FollowSwitch();

  engine::Ref<FlashlightInfo> m_F;
  bool m_LastSwitchState = false;
};

}  // namespace Brackfell
