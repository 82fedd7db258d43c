/*
 * Swaps the materials of the renderers on and below an object between their defaults and copies
 * with outline or highlight. Creation records each renderer's defaults and makes the copies;
 * `SetMaterials` then only assigns one list or the other. The copies sit in a static map keyed by
 * the list of defaults, so renderers with equal lists share them.
 */
#include "fps/core/effects/material_changer.h"

#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(MaterialChanger);

void MaterialChanger::Describe(Type<MaterialChanger>& type) {
  type.Field("m_EnableOutline", &MaterialChanger::m_EnableOutline);
  type.Field("m_EnableHighlight", &MaterialChanger::m_EnableHighlight);
  type.Field("m_OutlineWidthProperty", &MaterialChanger::m_OutlineWidthProperty);
  type.Field("m_OutlineWidth", &MaterialChanger::m_OutlineWidth);
  type.Field("m_HighlightStrengthProperty", &MaterialChanger::m_HighlightStrengthProperty);
  type.Method("SetDefaultMaterial", &MaterialChanger::SetDefaultMaterial);
  type.Method("SetMaterialWithEffects", &MaterialChanger::SetMaterialWithEffects);
  type.Method("SetMaterials", &MaterialChanger::SetMaterials);
}

void MaterialChanger::OnCreated() {
  for (const auto renderer : GetComponentsInChildren<MeshRenderer>(Inactive::kInclude)) {
    m_Renderers.push_back({renderer, renderer->materials});
    // Made once for each distinct list, with the settings of the instance that meets it first.
    // `SetMaterials` relies on the entry being there.
    if (!m_Materials.contains(renderer->materials)) m_Materials[renderer->materials] = WithEffects(renderer->materials);
  }
}

void MaterialChanger::SetMaterials(bool withEffects) {
  for (const RendererSetup& setup : m_Renderers) {
    // A renderer may have been destroyed since creation.
    if (setup.Renderer)
      setup.Renderer->materials = withEffects ? m_Materials[setup.DefaultMaterials] : setup.DefaultMaterials;
  }
}

MaterialChanger::Materials MaterialChanger::WithEffects(const Materials& defaults) const {
  if (!m_EnableOutline && !m_EnableHighlight) return defaults;
  Materials copies;
  for (const auto material : defaults) {
    // An empty slot gets a copy of the default material, so the lists keep the same length and
    // order.
    const auto copy = (material ? material : Material::Default())->LastingCopy();
    copy->SetName(copy->GetName() + "_WithEffects");
    // An effect that is off is written as 0, so that the copy does not keep a value from its
    // source material.
    copy->SetFloat(m_OutlineWidthProperty, m_EnableOutline ? m_OutlineWidth : 0);
    copy->SetFloat(m_HighlightStrengthProperty, m_EnableHighlight ? 1 : 0);
    copies.push_back(copy);
  }
  return copies;
}

}  // namespace Brackfell
