/*
 * Declares the motion settings authored on an item and, at initialization, makes sure that they
 * have a pivot.
 */
#include "fps/equipment/rig/equipment_physics.h"

#include "engine/prelude.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EquipmentPhysics);

void EquipmentPhysics::BaseSettings::Describe(Type<BaseSettings>& type) {
  type.Field("Pivot", &BaseSettings::Pivot);
  type.Field("BasePosOffset", &BaseSettings::BasePosOffset);
  type.Field("BaseRotOffset", &BaseSettings::BaseRotOffset);
}

void EquipmentPhysics::Describe(Type<EquipmentPhysics>& type) {
  type.Field("GeneralSettings", &EquipmentPhysics::GeneralSettings);
  DescribeMotion(type);
}

void EquipmentPhysics::Initialize(Ref<EquipmentItem> equipmentItem) {
  m_EPhysicsHandler = equipmentItem->EHandler()->EPhysicsHandler();
  // A reference, so the pivot found or created below is stored in the settings themselves. An
  // authored one wins, then a child named "Pivot", and a new object is the last resort.
  Ref<SceneObject>& pivot = GeneralSettings.Pivot;
  if (!pivot) pivot = Owner()->Find("Pivot");
  if (!pivot) pivot = SceneObject::Create("Pivot");
}

}  // namespace Brackfell
