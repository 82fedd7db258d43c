#pragma once

#include "fps/core/entity/player_component.h"
#include "fps/equipment/i_equipment_component.h"
#include "fps/equipment/rig/equipment_physics_info.h"

namespace Brackfell {

class EquipmentPhysicsHandler;

/// Motion settings authored on the item itself. Nothing moves by them: the rig reads `EquipmentPhysicsInfo`.
class EquipmentPhysics : public PlayerComponent, public IEquipmentComponent, public EquipmentMotion {
 public:
  /// Where the item rests, and what it sways round.
  struct BaseSettings : EquipmentPhysicsInfo::BaseSettings {
    engine::Ref<engine::SceneObject> Pivot;

    static void Describe(engine::Type<BaseSettings>& type);
  };

  BaseSettings GeneralSettings;

  static void Describe(engine::Type<EquipmentPhysics>& type);

  void Initialize(engine::Ref<EquipmentItem> equipmentItem) override;
  void OnSelected() override {}

 private:
  engine::Ref<EquipmentPhysicsHandler> m_EPhysicsHandler;
};

}  // namespace Brackfell
