/*
 * Numbers an equipment cell by its slot rather than by its place, so `GetInventoryItem` looks up
 * the stack under that number.
 */
#include "survival_ui/items/equip_slot_ui.h"

#include "engine/prelude.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(EquipSlotUI);

void EquipSlotUI::Describe(Type<EquipSlotUI>& type) {
  type.Base<ItemSlot>();
  type.Field("equip_slot", &EquipSlotUI::equip_slot);
}

void EquipSlotUI::OnFirstFrame() {
  ItemSlot::OnFirstFrame();
  index = static_cast<int>(equip_slot);
}

}  // namespace Thornvale
