#include "world/effects/item_selected_fx.h"

#include "engine/prelude.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival_ui/items/item_slot_panel.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ItemSelectedFX);

void ItemSelectedFX::OnCreated() {
  ItemPointerFX::OnCreated();
  _instance = this;
}

Vec3 ItemSelectedFX::PointerPosition() const { return PlayerControlsMouse::Get()->GetPointingPos(); }

Ref<ItemSlot> ItemSelectedFX::FindSlot() const {
  // Over the interface the floor point is an old one, and an icon there would pass for a dropped item.
  return PlayerControlsMouse::Get()->IsMouseOverUI() ? nullptr : ItemSlotPanel::GetSelectedSlotInAllPanels();
}

bool ItemSelectedFX::Reaches(Ref<PlayerCharacter>, Ref<Selectable>) const {
  return true;  // The player will walk there.
}

}  // namespace Thornvale
