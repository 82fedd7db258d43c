/*
 * Looks up the grip by name below the rig's item each time the rig reports a change, and copies
 * its pose to the hand on late frames. Until a change has come, there is no grip and the mesh
 * stays off.
 */
#include "fps/equipment/rig/arm_placement.h"

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(ArmPlacement);

void ArmPlacement::Describe(Type<ArmPlacement>& type) {
  type.Field("grip_name", &ArmPlacement::grip_name);
  type.Field("hand", &ArmPlacement::hand).Required();
  type.Field("forearm", &ArmPlacement::forearm).Required();
  type.Field("elbow", &ArmPlacement::elbow);
}

void ArmPlacement::OnCreated() {
  rig = GetComponentInParent<EquipmentHandler>();
  rig->OnChangeItem.AddListener(this, &ArmPlacement::FindGrip);
}

void ArmPlacement::FindGrip() { grip = rig->EquipmentItem()->Owner()->FindDescendant(grip_name); }

void ArmPlacement::OnLateFrame() {
  const bool holds = grip && grip->IsActive();
  GetComponent<MeshRenderer>()->SetEnabled(holds);
  if (!holds) return;
  hand->SetPose(grip->Position(), grip->Rotation());
  // The direction runs from elbow to wrist, so the forearm's -z meets the elbow; the hand's up
  // settles the roll.
  forearm->SetRotation(LookRotation(forearm->Position() - Owner()->PointToWorld(elbow), hand->Up()));
}

}  // namespace Brackfell
