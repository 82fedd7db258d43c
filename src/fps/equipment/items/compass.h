#pragma once

#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_item_info.h"

namespace Brackfell {

/// The settings of a `Compass`.
class CompassInfo : public EquipmentItemInfo {
 public:
  /// How the rose is mounted.
  struct Mounting {
    engine::Vec3 CompassRoseRotationAxis{0, 0, 1};  ///< Points into the dial.

    static void Describe(engine::Type<Mounting>& type);
  };

  Mounting CompassSettings;

  static void Describe(engine::Type<CompassInfo>& type);
};

/// Turns its rose to the north.
class Compass : public EquipmentItem {
 public:
  /// What is turned.
  struct Dial {
    engine::Ref<engine::SceneObject> CompassRose;  ///< Authored as it lies when the player faces north.

    static void Describe(engine::Type<Dial>& type);
  };

  Dial m_CompassSettings;

  static void Describe(engine::Type<Compass>& type);

  void Initialize(engine::Ref<EquipmentHandler> eHandler) override;

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  engine::Ref<CompassInfo> m_CompassInfo;
  engine::Vec3 m_NorthDirection = engine::kForward;
  engine::Quat rose_at_rest;
};

}  // namespace Brackfell
