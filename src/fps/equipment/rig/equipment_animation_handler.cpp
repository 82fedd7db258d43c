/*
 * Keeps the item it is initialized with, and gives clips to two animators at different moments:
 * the item's own at once, the arms' upon selection.
 */
#include "fps/equipment/rig/equipment_animation_handler.h"

#include "engine/prelude.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/rig/fp_arms_handler.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EquipmentAnimationHandler);

void EquipmentAnimationHandler::Describe(Type<EquipmentAnimationHandler>& type) {
  type.Field("m_EquipmentClips", &EquipmentAnimationHandler::m_EquipmentClips);
  type.Field("m_FPArmsClips", &EquipmentAnimationHandler::m_FPArmsClips);
}

void EquipmentAnimationHandler::Initialize(Ref<EquipmentItem> equipmentItem) {
  m_EItem = equipmentItem;
  EquipmentAnimationInfo::AssignAnimations(m_EItem->Animator(), m_EquipmentClips);
}

// Needs Initialize to have run, since the arms are reached through the stored item. They are
// assigned anew at each selection because the rig's arms serve more than one item.
void EquipmentAnimationHandler::OnSelected() {
  EquipmentAnimationInfo::AssignAnimations(m_EItem->EHandler()->FPArmsHandler()->Animator(), m_FPArmsClips);
}

}  // namespace Brackfell
