/*
 * Matches a carried item with a partner by group, and turns a choice from the item's menu into a
 * merge with a world object. The two-argument DoAction and CanDoAction look up the nearest object
 * and hand it to the three-argument virtual forms, so a subclass overrides just those.
 */
#include "data/actions/m_action.h"

#include "data/items/group_data.h"
#include "data/items/item_data.h"
#include "engine/reflect/type.h"
#include "survival/player/player_character.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

void MAction::Describe(Type<MAction>& type) {
  type.Base<SAction>();
  type.Field("merge_target", &MAction::merge_target);
}

bool MAction::Accepts(Ref<ItemData> other) const { return other && (!merge_target || other->HasGroup(merge_target)); }

bool MAction::Accepts(Ref<Selectable> other) const { return other && (!merge_target || other->HasGroup(merge_target)); }

Ref<Selectable> MAction::NearestTarget(const PlayerCharacter& character) const {
  constexpr float kSearchRange = 999;  // Metres.
  return Selectable::GetNearestGroup(merge_target, character.Position(), kSearchRange);
}

void MAction::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot) {
  if (const Ref<Selectable> target = NearestTarget(*character)) DoAction(character, slot, target);
}

bool MAction::CanDoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot) {
  const Ref<Selectable> target = NearestTarget(*character);
  // The search reaches 999 metres, so the use range has to be tested as well: a target found 50
  // metres away is still refused unless IsInUseRange agrees.
  return target && target->IsInUseRange(character) && CanDoAction(character, slot, target);
}

bool MAction::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot>, Ref<ItemSlot> slot_target) {
  return slot_target && Accepts(slot_target->GetItem());
}

bool MAction::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot>, Ref<Selectable> select) { return Accepts(select); }

}  // namespace Thornvale
