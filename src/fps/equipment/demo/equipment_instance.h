#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/reflect/describable.h"

namespace Brackfell {

class EquipmentItem;
class Player;

/// The form that is filled in to set up a new held item.
class EquipmentInstance : public engine::Asset {
 public:
  static constexpr int kUsualItemFov = 50;

  /// When the item may be used.
  struct UseConditions {
    bool UseWhileAirborne = false;
    bool UseWhileRunning = false;
    bool CanStopReloading = false;

    static void Describe(engine::Type<UseConditions>& type);
  };

  /// The answers so far.
  struct EquipmentInfo {
    bool useCustomCategory = false;
    std::string equipmentName;
    std::string itemCategory;
    engine::Ref<Player> player;
    engine::Ref<EquipmentItem> baseEquipmentItem;
    std::string equipmentHandlerName;
    int itemFOV = kUsualItemFov;
    UseConditions useConditions;

    static void Describe(engine::Type<EquipmentInfo>& type);
  };

  EquipmentInfo m_EquipmentInfo;

  static void Describe(engine::Type<EquipmentInstance>& type);

  void ClearInfo();
  int GetNumberOfDefinedFields() const;
};

}  // namespace Brackfell
