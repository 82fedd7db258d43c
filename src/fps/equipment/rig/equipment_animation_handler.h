#pragma once

#include "engine/scene/component.h"
#include "fps/equipment/i_equipment_component.h"
#include "fps/equipment/rig/equipment_animation_info.h"

namespace Brackfell {

/// Does the work of an `EquipmentAnimationInfo` with clips that are authored on the item itself.
class EquipmentAnimationHandler : public engine::Component, public IEquipmentComponent {
 public:
  AnimationOverrideClips m_EquipmentClips;
  AnimationOverrideClips m_FPArmsClips;

  static void Describe(engine::Type<EquipmentAnimationHandler>& type);

  void Initialize(engine::Ref<EquipmentItem> equipmentItem) override;
  void OnSelected() override;

 private:
  engine::Ref<EquipmentItem> m_EItem;
};

}  // namespace Brackfell
