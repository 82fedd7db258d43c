/*
 * Watches the selected slot for the sake of one world object. While the target is active, each
 * frame looks up the item's merge action for it and shows icon and title if some player can carry
 * it out. The effect destroys itself once its target is gone.
 */
#include "world/effects/item_merge_fx.h"

#include "data/actions/m_action.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "survival/player/player_character.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/items/item_slot_panel.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ItemMergeFX);

void ItemMergeFX::OnFrame() {
  if (!target) return Destroy(Owner());
  SetShown(icon_group, target->IsActive() && ShowMerge());
}

bool ItemMergeFX::ShowMerge() {
  const Ref<ItemSlot> slot = ItemSlotPanel::GetSelectedSlotInAllPanels();
  const Ref<ItemData> item = slot ? slot->GetItem() : nullptr;
  const Ref<MAction> merge = item ? item->FindMergeAction(target) : nullptr;
  const auto can_merge = [&](Ref<PlayerCharacter> player) { return merge->CanDoAction(player, slot, target); };
  // The null test must come first, because can_merge dereferences merge. One able player is
  // enough.
  if (!merge || std::ranges::none_of(PlayerCharacter::GetAll(), can_merge)) return false;

  ShowAt(target->Position());
  icon->sprite = item->icon;
  title->text = merge->title;
  return true;
}

}  // namespace Thornvale
