#pragma once

#include "data/items/item_enums.h"
#include "survival_ui/items/item_slot.h"

namespace Thornvale {

/// A cell of the equipment panel. Its index is the number of its `equip_slot`.
class EquipSlotUI : public ItemSlot {
 public:
  EquipSlot equip_slot = EquipSlot::None;

  static void Describe(engine::Type<EquipSlotUI>& type);

 private:
  void OnFirstFrame() override;
};

}  // namespace Thornvale
