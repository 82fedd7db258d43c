/*
 * Puts meshes and materials on a rig's two arm renderers and gives their materials the field of
 * view that the held item's model asks for. Creation subscribes UpdateFOV to the handler's item
 * change, so the value follows the item in hand, while UpdateArms swaps the look when it is
 * called.
 */
#include "fps/equipment/rig/fp_arms_handler.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"
#include "fps/core/util/item_selection.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/rig/equipment_model_info.h"

using namespace engine;

namespace Brackfell {

namespace {

// Copies the look only: the arm's own renderer stays in place, so m_LeftArm and m_RightArm remain
// the targets of later changes.
void Dress(MeshRenderer& arm, const MeshRenderer& pattern) {
  arm.model = pattern.model;
  arm.materials = pattern.materials;
}

}  // namespace

ENGINE_REGISTER(FPArmsHandler);

void FPArmsHandler::FPArmsInfo::Describe(Type<FPArmsInfo>& type) {
  type.Field("Name", &FPArmsInfo::Name);
  type.Field("LeftArm", &FPArmsInfo::LeftArm).Required();
  type.Field("RightArm", &FPArmsInfo::RightArm).Required();
}

void FPArmsHandler::Describe(Type<FPArmsHandler>& type) {
  type.Field("m_Animator", &FPArmsHandler::m_Animator);
  type.Field("m_EquipmentHandler", &FPArmsHandler::m_EquipmentHandler).Required();
  type.Field("m_FovProperty", &FPArmsHandler::m_FovProperty);
  type.Field("m_LeftArm", &FPArmsHandler::m_LeftArm).Required();
  type.Field("m_RightArm", &FPArmsHandler::m_RightArm).Required();
  type.Field("m_FPArms", &FPArmsHandler::m_FPArms);
}

void FPArmsHandler::OnCreated() { m_EquipmentHandler->OnChangeItem.AddListener(this, &FPArmsHandler::UpdateFOV); }

void FPArmsHandler::UpdateFOV() {
  // Reads through the handler's current item, so there must be one when this runs.
  const float fov = m_EquipmentHandler->EquipmentItem()->EModel().TargetFOV();
  SetOnMaterials(m_LeftArm->materials, m_FovProperty, fov);
  SetOnMaterials(m_RightArm->materials, m_FovProperty, fov);
}

void FPArmsHandler::UpdateArms(int& selectedIndex) {
  // With no pairs to choose from, the arms and the caller's index stay as they are.
  if (m_FPArms.empty()) return;
  const FPArmsInfo arms = ItemSelection::Select(m_FPArms, selectedIndex, ItemSelection::Method::Sequence);
  Dress(*m_LeftArm, *arms.LeftArm);
  Dress(*m_RightArm, *arms.RightArm);
}

}  // namespace Brackfell
