/*
 * Exposes the authored details of a piece of equipment to reflection, resets them and counts how
 * many are filled in. ClearInfo resets the same five fields that GetNumberOfDefinedFields looks
 * at, so a field added to one probably concerns the other.
 */
#include "fps/equipment/demo/equipment_instance.h"

#include <algorithm>
#include <array>

#include "engine/prelude.h"
#include "fps/equipment/equipment_item.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr int kLeastItemFov = 10;

}  // namespace

ENGINE_REGISTER(EquipmentInstance);

void EquipmentInstance::UseConditions::Describe(Type<UseConditions>& type) {
  type.Field("UseWhileAirborne", &UseConditions::UseWhileAirborne);
  type.Field("UseWhileRunning", &UseConditions::UseWhileRunning);
  type.Field("CanStopReloading", &UseConditions::CanStopReloading);
}

void EquipmentInstance::EquipmentInfo::Describe(Type<EquipmentInfo>& type) {
  type.Field("useCustomCategory", &EquipmentInfo::useCustomCategory);
  type.Field("equipmentName", &EquipmentInfo::equipmentName);
  type.Field("itemCategory", &EquipmentInfo::itemCategory);
  type.Field("player", &EquipmentInfo::player);
  type.Field("baseEquipmentItem", &EquipmentInfo::baseEquipmentItem);
  type.Field("equipmentHandlerName", &EquipmentInfo::equipmentHandlerName);
  type.Field("itemFOV", &EquipmentInfo::itemFOV);
  type.Field("useConditions", &EquipmentInfo::useConditions);
}

void EquipmentInstance::Describe(Type<EquipmentInstance>& type) {
  type.Field("m_EquipmentInfo", &EquipmentInstance::m_EquipmentInfo);
}

// Leaves useCustomCategory, equipmentHandlerName and useConditions as they were. The field of view
// returns to its usual value, not to zero.
void EquipmentInstance::ClearInfo() {
  m_EquipmentInfo.equipmentName.clear();
  m_EquipmentInfo.itemCategory.clear();
  m_EquipmentInfo.player = nullptr;
  m_EquipmentInfo.baseEquipmentItem = nullptr;
  m_EquipmentInfo.itemFOV = kUsualItemFov;
}

int EquipmentInstance::GetNumberOfDefinedFields() const {
  const EquipmentInfo& info = m_EquipmentInfo;
  // The answer runs from 0 to 5. With only a name, a player and a field of view of 9 it is 2;
  // raising the field of view to 10 makes it 3.
  const std::array defined{!info.equipmentName.empty(), !info.itemCategory.empty(), static_cast<bool>(info.player),
                           static_cast<bool>(info.baseEquipmentItem), info.itemFOV >= kLeastItemFov};
  return static_cast<int>(std::ranges::count(defined, true));
}

}  // namespace Brackfell
