/*
 * Runs the frame loop shared by the pointer icons, with derived classes supplying the position,
 * the slot and the reach test. The icon moves and redraws each frame, but the slot and hovered
 * object come from a slower search and are kept in between, so the display can lag behind them by
 * about refresh_rate.
 */
#include "world/effects/item_pointer_fx.h"

#include "data/actions/m_action.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "survival/controls/player_controls.h"
#include "survival/player/player_character.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kHoverSearchRange = 999;

}  // namespace

void ItemPointerFX::Describe(Type<ItemPointerFX>& type) {
  type.Base<ItemHintFX>();
  type.Field("refresh_rate", &ItemPointerFX::refresh_rate);
}

void ItemPointerFX::OnCreated() {
  icon_group->SetActive(false);
  title->SetEnabled(false);
}

void ItemPointerFX::OnFrame() {
  ShowAt(PointerPosition());
  ShowItem();

  timer += Time::Delta();
  // With the default 0.1 and frames of 0.04 seconds, the search runs on the third frame, at 0.12;
  // the excess is dropped.
  if (timer <= refresh_rate) return;
  timer = 0;
  current_slot = FindSlot();
  current_select = Selectable::GetNearestHover(Position(), kHoverSearchRange);
}

void ItemPointerFX::ShowItem() {
  const Ref<ItemData> item = current_slot ? current_slot->GetItem() : nullptr;
  icon->SetEnabled(item != nullptr);
  if (item) icon->sprite = item->icon;

  const Ref<PlayerCharacter> player = PlayerCharacter::GetFirst();
  const Ref<MAction> merge = item ? item->FindMergeAction(current_select) : nullptr;
  // The order matters: Reaches and CanDoAction run only once there is both an action and a player.
  title->SetEnabled(merge && player && Reaches(player, current_select) &&
                    merge->CanDoAction(player, current_slot, current_select));
  title->text = merge ? merge->title : "";

  const Ref<PlayerControls> controls = PlayerControls::GetFirst();
  SetShown(icon_group, current_slot && controls && !controls->IsGamePad());
}

}  // namespace Thornvale
