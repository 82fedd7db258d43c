/*
 * Describes a point on the body by slot, side and scale, and looks up the player above it once, at
 * creation.
 */
#include "world/objects/equip_attach.h"

#include "engine/prelude.h"
#include "survival/player/player_character.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(EquipAttach);

void EquipAttach::Describe(Type<EquipAttach>& type) {
  type.Field("slot", &EquipAttach::slot);
  type.Field("side", &EquipAttach::side);
  type.Field("scale", &EquipAttach::scale);
}

void EquipAttach::OnCreated() { character = GetComponentInParent<PlayerCharacter>(); }

}  // namespace Thornvale
