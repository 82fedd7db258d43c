/*
 * Dresses a held item's renderer in one of the skins from its settings asset and writes the field
 * of view into the materials. The current index ties the skin methods together: it is read from
 * the item's property, stepped by UpdateSkin and written back to that property. Without settings
 * or a renderer, the skin and material methods do nothing.
 */
#include "fps/equipment/rig/equipment_model_handler.h"

#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "fps/core/items/item.h"
#include "fps/core/util/item_selection.h"
#include "fps/equipment/rig/equipment_model_info.h"

using namespace engine;

namespace Brackfell {

void EquipmentModelHandler::Describe(Type<EquipmentModelHandler>& type) {
  type.Field("m_EquipmentModel", &EquipmentModelHandler::m_EquipmentModel);
  type.Field("m_FPModelSettings", &EquipmentModelHandler::m_FPModelSettings);
}

float EquipmentModelHandler::TargetFOV() const {
  return m_FPModelSettings ? m_FPModelSettings->TargetFOV : EquipmentModelInfo::kUsualFov;
}

bool EquipmentModelHandler::HasSkins() const { return IsComplete() && !m_FPModelSettings->Skins.empty(); }

void EquipmentModelHandler::UpdateSkinIDProperty(const std::shared_ptr<Items::Item>& item) {
  if (!HasSkins() || !item || !item->TryGetProperty(m_FPModelSettings->SkinIDProperty, m_AttachedSkinProperty)) return;
  const auto& skins = m_FPModelSettings->Skins;
  // The stored number is forced into the list: with three skins, 7 gives index 2 and -1 gives 0.
  // HasSkins has ruled out an empty list, for which the upper bound would be -1.
  m_CurrentSkinIndex = ClampInt(m_AttachedSkinProperty->Integer(), 0, static_cast<int>(skins.size()) - 1);
  UpdateItemRenderer(skins[m_CurrentSkinIndex]);
}

void EquipmentModelHandler::UpdateSkin() {
  if (!HasSkins()) return;
  const EquipmentSkin& skin =
      ItemSelection::Select(m_FPModelSettings->Skins, m_CurrentSkinIndex, ItemSelection::Method::Sequence);
  // Without a property found earlier, the skin still changes but is not noted on the item.
  if (m_AttachedSkinProperty) m_AttachedSkinProperty->SetInteger(m_CurrentSkinIndex);
  UpdateItemRenderer(skin);
}

void EquipmentModelHandler::UpdateItemRenderer(const EquipmentSkin& skin) {
  m_EquipmentModel->model = skin.SharedMesh;
  m_EquipmentModel->materials = skin.SharedMaterials;
}

void EquipmentModelHandler::UpdateMaterialsFov() { UpdateMaterialsFOV(TargetFOV()); }

void EquipmentModelHandler::UpdateMaterialsFOV(float fov) {
  if (!IsComplete()) return;
  const std::string& property = m_FPModelSettings->FovProperty;
  // Skins not worn now are set too, so a later change of skin needs no further call.
  for (const EquipmentSkin& skin : m_FPModelSettings->Skins) SetOnMaterials(skin.SharedMaterials, property, fov);
  if (!HasSkins()) SetOnMaterials(m_EquipmentModel->materials, property, fov);
}

float EquipmentModelHandler::GetMaterialFOV() const {
  const auto material = IsComplete() ? m_EquipmentModel->SharedMaterial() : nullptr;
  return material ? material->GetFloat(m_FPModelSettings->FovProperty) : 0;
}

}  // namespace Brackfell
