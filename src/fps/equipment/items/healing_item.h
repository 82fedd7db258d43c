#pragma once

#include <memory>
#include <vector>

#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_item_info.h"

namespace Brackfell {

/// The settings of a `HealingItem`.
class HealingItemInfo : public EquipmentItemInfo {
 public:
  /// The course of one heal. How much it restores is up to the survivor's first-aid kit.
  struct Healing {
    float HealTime = 2;               ///< Not read.
    float UpdateHealthDelay = 1;      ///< Seconds that a heal takes.
    engine::Vec2 HealAmount{40, 50};  ///< Not read.
    float HealAnimSpeed = 1;          ///< Above 1, the health comes before the heal ends.
    std::vector<DelayedSound> HealingAudio;
    std::vector<DelayedCameraForce> HealingCameraForces;

    static void Describe(engine::Type<Healing>& type);
  };

  Healing HealingSettings;

  static void Describe(engine::Type<HealingItemInfo>& type);
};

/// A dose, which is given as soon as it is in hand.
class HealingItem : public EquipmentItem {
 public:
  void Initialize(engine::Ref<EquipmentHandler> eHandler) override;
  void Equip(std::shared_ptr<Items::Item> item) override;
  void Unequip() override;

 private:
  static inline const engine::Name animHash_Use{"Use"};
  static inline const engine::Name animHash_UseSpeed{"Use Speed"};

  engine::Routine C_StartHealing();
  /// False if the survivor has no kit.
  bool GiveDose();

  engine::Ref<HealingItemInfo> m_H;
  bool m_IsHealing = false;
};

}  // namespace Brackfell
