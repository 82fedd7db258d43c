#include "data/actions/m_action.h"

#include "data/items/group_data.h"
#include "data/items/item_data.h"
#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

void MAction::Describe(Type<MAction>& type) {
  type.Base<SAction>();
  type.Field("merge_target", &MAction::merge_target);
}

bool MAction::Accepts(Ref<ItemData> other) const { return other && (!merge_target || other->HasGroup(merge_target)); }

bool MAction::Accepts(Ref<Selectable> other) const { return other && !merge_target; }

void MAction::DoAction(Ref<PlayerCharacter>, Ref<ItemSlot>) {}

bool MAction::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot>) { return false; }

bool MAction::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot>, Ref<ItemSlot> slot_target) {
  return slot_target && !merge_target;
}

bool MAction::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot>, Ref<Selectable> select) { return Accepts(select); }

}  // namespace Thornvale
