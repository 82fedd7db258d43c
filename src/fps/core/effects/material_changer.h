#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Brackfell {

/// Outlines or brightens the meshes on and below its object, as a pickup under the crosshair.
class MaterialChanger : public engine::Component {
 public:
  bool m_EnableOutline = false;
  bool m_EnableHighlight = false;
  std::string m_OutlineWidthProperty = "_ASEOutlineWidth";
  float m_OutlineWidth = 0.0065F;
  std::string m_HighlightStrengthProperty = "_LineTransparency";

  static void Describe(engine::Type<MaterialChanger>& type);

  void SetDefaultMaterial() { SetMaterials(false); }
  void SetMaterialWithEffects() { SetMaterials(true); }
  void SetMaterials(bool withEffects);

 private:
  using Materials = std::vector<engine::Ref<engine::Material>>;

  /// A renderer and the materials that it came with.
  struct RendererSetup {
    engine::Ref<engine::MeshRenderer> Renderer;
    Materials DefaultMaterials;
  };

  void OnCreated() override;
  Materials WithEffects(const Materials& defaults) const;

  std::vector<RendererSetup> m_Renderers;
  /// The materials with effects, by the defaults that they were made from; shared by all instances.
  static inline std::map<Materials, Materials> m_Materials;
};

}  // namespace Brackfell
