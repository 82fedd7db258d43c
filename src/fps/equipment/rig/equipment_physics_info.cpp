/*
 * Describes the motion tuning of a held item to the engine's reflection and registers the asset
 * that holds it. Each nested record has its own Describe, so a gait's springs, offsets and forces
 * are listed once and serve the six states alike.
 */
#include "fps/equipment/rig/equipment_physics_info.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EquipmentPhysicsInfo);

void EntryOffsetModule::Describe(Type<EntryOffsetModule>& type) {
  type.Field("Enabled", &EntryOffsetModule::Enabled);
  type.Field("EntryOffsetDuration", &EntryOffsetModule::EntryOffsetDuration);
  type.Field("LerpToOffsetSpeed", &EntryOffsetModule::LerpToOffsetSpeed);
  type.Field("Offset", &EntryOffsetModule::Offset);
}

void EquipmentMotionState::Describe(Type<EquipmentMotionState>& type) {
  type.Field("SpringSettings", &EquipmentMotionState::SpringSettings);
  // A state has two poses: this record carries its own Offset for the entry time, apart from the
  // state's Offset below.
  type.Field("EntryOffset", &EquipmentMotionState::EntryOffset);
  type.Field("Offset", &EquipmentMotionState::Offset);
  type.Field("Bob", &EquipmentMotionState::Bob);
  type.Field("Noise", &EquipmentMotionState::Noise);
  type.Field("PosEnterForce", &EquipmentMotionState::PosEnterForce);
  type.Field("PosExitForce", &EquipmentMotionState::PosExitForce);
  type.Field("EnterForce", &EquipmentMotionState::EnterForce);
  type.Field("ExitForce", &EquipmentMotionState::ExitForce);
}

void EquipmentPhysicsInfo::BaseSettings::Describe(Type<BaseSettings>& type) {
  type.Field("BasePosOffset", &BaseSettings::BasePosOffset);
  type.Field("BaseRotOffset", &BaseSettings::BaseRotOffset);
}

void EquipmentPhysicsInfo::Describe(Type<EquipmentPhysicsInfo>& type) {
  type.Field("GeneralSettings", &EquipmentPhysicsInfo::GeneralSettings);
  // These fields live in the base EquipmentMotion, which has no Describe of its own; the template
  // adds them to this same type.
  DescribeMotion(type);
}

}  // namespace Brackfell
