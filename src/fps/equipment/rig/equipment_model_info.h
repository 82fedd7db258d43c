#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/reflect/describable.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace Brackfell {

/// One look of a held item.
struct EquipmentSkin {
  std::string Name;
  engine::Ref<engine::Mesh> SharedMesh;
  std::vector<engine::Ref<engine::Material>> SharedMaterials;

  static void Describe(engine::Type<EquipmentSkin>& type);
};

/// How a held item is drawn.
class EquipmentModelInfo : public engine::Asset {
 public:
  static constexpr float kUsualFov = 45;

  std::string FovProperty = "_FOV";
  float TargetFOV = kUsualFov;  ///< Degrees.
  std::string SkinIDProperty = "Skin ID";
  std::vector<EquipmentSkin> Skins;

  static void Describe(engine::Type<EquipmentModelInfo>& type);
};

/// Sets a number on each of a renderer's shared materials.
void SetOnMaterials(const std::vector<engine::Ref<engine::Material>>& materials, const std::string& property,
                    float value);

}  // namespace Brackfell
