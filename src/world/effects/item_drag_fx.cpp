/*
 * Supplies what the inherited frame loop asks for: the mouse's position in the world, the slot
 * being dragged, and a title limited to targets the player can already use from where they stand.
 */
#include "world/effects/item_drag_fx.h"

#include "engine/prelude.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival_ui/items/item_slot_panel.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ItemDragFX);

void ItemDragFX::OnCreated() {
  ItemPointerFX::OnCreated();
  _instance = this;
}

Vec3 ItemDragFX::PointerPosition() const { return PlayerControlsMouse::Get()->GetMouseWorldPosition(); }

Ref<ItemSlot> ItemDragFX::FindSlot() const { return ItemSlotPanel::GetDragSlotInAllPanels(); }

bool ItemDragFX::Reaches(Ref<PlayerCharacter> player, Ref<Selectable> target) const {
  return target->IsInUseRange(player);
}

}  // namespace Thornvale
