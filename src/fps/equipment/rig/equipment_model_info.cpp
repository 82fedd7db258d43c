/*
 * Declares the authored fields of a held item's skins and drawing settings, and supplies the
 * helper that writes one number to a list of materials.
 */
#include "fps/equipment/rig/equipment_model_info.h"

#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EquipmentModelInfo);

void EquipmentSkin::Describe(Type<EquipmentSkin>& type) {
  type.Field("Name", &EquipmentSkin::Name);
  type.Field("SharedMesh", &EquipmentSkin::SharedMesh);
  type.Field("SharedMaterials", &EquipmentSkin::SharedMaterials);
}

void EquipmentModelInfo::Describe(Type<EquipmentModelInfo>& type) {
  type.Field("FovProperty", &EquipmentModelInfo::FovProperty);
  type.Field("TargetFOV", &EquipmentModelInfo::TargetFOV);
  type.Field("SkinIDProperty", &EquipmentModelInfo::SkinIDProperty);
  type.Field("Skins", &EquipmentModelInfo::Skins);
}

void SetOnMaterials(const std::vector<Ref<Material>>& materials, const std::string& property, float value) {
  for (const auto material : materials) {
    // Empty slots are skipped. The materials are shared, so the new value shows on whatever else
    // is drawn with them.
    if (material) material->SetFloat(property, value);
  }
}

}  // namespace Brackfell
