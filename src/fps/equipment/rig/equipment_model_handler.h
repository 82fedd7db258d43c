#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/describable.h"

namespace engine {
class MeshRenderer;
}

namespace Brackfell::Items {
class Item;
class ItemProperty;
}  // namespace Brackfell::Items

namespace Brackfell {

class EquipmentModelInfo;
struct EquipmentSkin;

/// A held item's model: its field of view, and the skin that it wears.
class EquipmentModelHandler {
 public:
  engine::Ref<engine::MeshRenderer> m_EquipmentModel;
  engine::Ref<EquipmentModelInfo> m_FPModelSettings;

  static void Describe(engine::Type<EquipmentModelHandler>& type);

  float TargetFOV() const;
  bool HasSkins() const;

  /// Puts on the skin that the item's property names.
  void UpdateSkinIDProperty(const std::shared_ptr<Items::Item>& item);
  /// Puts on the next skin, and notes that on the item.
  void UpdateSkin();
  void UpdateItemRenderer(const EquipmentSkin& skin);

  void UpdateMaterialsFov();
  void UpdateMaterialsFOV(float fov);
  float GetMaterialFOV() const;

 private:
  bool IsComplete() const { return m_FPModelSettings && m_EquipmentModel; }

  engine::Ref<Items::ItemProperty> m_AttachedSkinProperty;
  int m_CurrentSkinIndex = 0;
};

}  // namespace Brackfell
