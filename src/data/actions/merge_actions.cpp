/*
 * Carries out merges of an item with a second item or a world object: cutting, cooking, filling,
 * smelting, fuelling and repairing. Cutting, filling and fuelling act at once, and take their unit
 * before they give anything for it. Cooking and repairing take time: StartWork plays an animation
 * and hands over a callback, which asks WatchedStack whether the stacks still hold what they held
 * at the start. The actions themselves hold just settings, so the state of one run travels in the
 * callback's captures.
 */
#include "data/actions/merge_actions.h"

#include "data/actions/action_kit.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_anim.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/stations/firepit.h"
#include "world/stations/furnace.h"
#include "world/stations/item_provider.h"

using namespace engine;

namespace Thornvale {

namespace {

/// A stack as a timed action found it. The player may move things about before the action ends.
class WatchedStack {
 public:
  explicit WatchedStack(const ItemSlot& slot) : stack(StackOf(slot)), item(stack.GetItem()) {}

  /// The slot's entry, provided that it is still of the same item.
  std::shared_ptr<InventoryItemData> Entry() const {
    // Items are compared, not entries: a swap for another stack of the same item passes, whereas
    // an emptied slot or a different item gives null. Testing `item` first keeps a slot that was
    // empty at the start from matching itself.
    return item && stack.GetItem() == item ? stack.GetInventoryItem() : nullptr;
  }
  bool TakeOne() const { return Entry() && Thornvale::TakeOne(stack); }

 private:
  // Must stay declared before `item`: members are initialised in this order, and `item` is read
  // from the stack.
  InventorySlot stack;
  Ref<ItemData> item;
};

// `finish` can outlive the caller, so it must own what it uses. The callers capture Refs and
// WatchedStack copies instead of references to the slot.
void StartWork(PlayerCharacter& character, Vec3 at, float seconds, std::function<void()> finish) {
  Animate(character, &PlayerCharacterAnim::use_anim, at);
  character.TriggerProgressBusy(seconds, std::move(finish));
}

/// Trades one empty container for a full one, in the same inventory.
bool Fill(PlayerCharacter& character, const ItemSlot& slot, Ref<ItemData> filled_item) {
  // Stopping when nothing could be taken keeps a full container from appearing for free.
  if (!TakeOne(StackOf(slot))) return false;
  character.Inventory()->GainItem(slot.GetInventory(), filled_item, 1, 1);
  return true;
}

}  // namespace

ENGINE_REGISTER(ActionCut);

void ActionCut::Describe(Type<ActionCut>& type) {
  type.Base<MAction>();
  type.Field("cut_item", &ActionCut::cut_item).Required();
}

// The blade's parameter is unnamed because the blade is neither used up nor worn. Only the stack
// in `slot` loses a unit.
void ActionCut::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot, Ref<ItemSlot>) {
  if (TakeOne(StackOf(*slot))) Give(*character, cut_item);
}

ENGINE_REGISTER(ActionCook);

void ActionCook::Describe(Type<ActionCook>& type) {
  type.Base<MAction>();
  type.Field("cooked_item", &ActionCook::cooked_item).Required();
  type.Field("duration", &ActionCook::duration);
}

void ActionCook::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot, Ref<Selectable> select) {
  // The stack is noted now but charged at the end, so raw food that is moved away during the work
  // is not lost, and nothing cooked is given.
  StartWork(*character, select->Position(), duration, [this, character, raw = WatchedStack(*slot)] {
    if (!raw.TakeOne()) return;
    Give(*character, cooked_item);
    TheAudio::SFX(PlayerCharacterCraft::kSoundChannel, cooked_item->craft_sound);
  });
}

ENGINE_REGISTER(ActionFill);

void ActionFill::Describe(Type<ActionFill>& type) {
  type.Base<MAction>();
  type.Field("filled_item", &ActionFill::filled_item).Required();
}

void ActionFill::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot, Ref<Selectable> select) {
  if (Accepts(select)) Fill(*character, *slot, filled_item);
}

ENGINE_REGISTER(ActionFillProvider);

void ActionFillProvider::Describe(Type<ActionFillProvider>& type) {
  type.Base<MAction>();
  type.Field("filled_item", &ActionFillProvider::filled_item).Required();
}

void ActionFillProvider::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot, Ref<Selectable> select) {
  // Accepts is asked separately because this class's CanDoAction looks at the provider's stock and
  // not at `merge_target`. Fill comes last since it already changes the inventory, and the
  // provider loses an item only after it succeeds.
  if (!Accepts(select) || !CanDoAction(character, slot, select) || !Fill(*character, *slot, filled_item)) return;
  const Ref<ItemProvider> provider = select->GetComponent<ItemProvider>();
  provider->RemoveItem();
  provider->PlayTakeSound();
}

bool ActionFillProvider::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot>, Ref<Selectable> select) {
  const Ref<ItemProvider> provider = select ? select->GetComponent<ItemProvider>() : nullptr;
  return provider && provider->HasItem();
}

ENGINE_REGISTER(ActionFurnace);

void ActionFurnace::Describe(Type<ActionFurnace>& type) {
  type.Base<MAction>();
  type.Field("melt_item", &ActionFurnace::melt_item).Required();
  type.Field("item_quantity_in", &ActionFurnace::item_quantity_in);
  type.Field("item_quantity_out", &ActionFurnace::item_quantity_out);
  type.Field("duration", &ActionFurnace::duration);
}

void ActionFurnace::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot, Ref<Selectable> select) {
  if (!CanDoAction(character, slot, select)) return;
  // The ore is removed only once the furnace has taken the batch. With 2 in and 1 out, a stack of
  // 5 drops to 3 and the furnace is asked for one `melt_item`.
  if (select->GetComponent<Furnace>()->PutItem(slot->GetItem(), melt_item, duration, item_quantity_out)) {
    slot->GetInventory()->RemoveItemAt(slot->index, item_quantity_in);
  }
}

bool ActionFurnace::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot, Ref<Selectable> select) {
  const Ref<Furnace> furnace = select ? select->GetComponent<Furnace>() : nullptr;
  const auto ore = slot->GetInventoryItem();
  // A batch goes in whole or not at all: 3 out with space for 2 is refused, and so is 2 in with a
  // stack of 1.
  return furnace && ore && furnace->CountItemSpace() >= item_quantity_out && ore->quantity >= item_quantity_in;
}

ENGINE_REGISTER(ActionAddFuel);

void ActionAddFuel::Describe(Type<ActionAddFuel>& type) {
  type.Base<MAction>();
  type.Field("range", &ActionAddFuel::range);
  type.Field("fuel_audio", &ActionAddFuel::fuel_audio);
}

void ActionAddFuel::DoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot, Ref<Selectable> select) {
  const Ref<Firepit> fire = select->GetComponent<Firepit>();
  // The fire pit is tested first, so that no unit is spent on an object without one. How much a
  // unit adds is set by the pit's `wood_add_fuel`, not by the item.
  if (!fire || !TakeOne(StackOf(*slot))) return;
  fire->AddFuel(fire->wood_add_fuel);
  TheAudio::SFX(kSoundChannel, fuel_audio);
}

ENGINE_REGISTER(ActionRepair);

void ActionRepair::Describe(Type<ActionRepair>& type) {
  type.Base<MAction>();
  type.Field("duration", &ActionRepair::duration);
}

void ActionRepair::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot, Ref<ItemSlot> slot_other) {
  StartWork(*character, character->Position(), duration, [kit = WatchedStack(*slot), worn = WatchedStack(*slot_other)] {
    // Both stacks are checked before either changes, so a kit is not spent on an item that has
    // gone. If the worn item's data says 100, an entry at 12 returns to 100, and a kit at 5 drops
    // to 4.
    if (!kit.Entry() || !worn.Entry()) return;
    worn.Entry()->durability = worn.Entry()->GetItem()->durability;
    kit.Entry()->durability -= 1;
  });
}

void ActionRepair::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot, Ref<Selectable> select) {
  StartWork(*character, select->Position(), duration, [kit = WatchedStack(*slot), target = select->destruct] {
    // The target is tested again because it may have been destroyed during the work. Healing by
    // the maximum covers any loss: at 30 of 200 hit points 170 are missing, and 200 are offered.
    if (!kit.Entry() || !target) return;
    target->Heal(target->GetMaxHP());
    kit.Entry()->durability -= 1;
  });
}

bool ActionRepair::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot>, Ref<ItemSlot> slot_other) {
  const Ref<ItemData> worn = slot_other ? slot_other->GetItem() : nullptr;
  // Accepts also rejects null, so it has to come before `worn` is read. Items whose durability
  // follows neither uses nor time of use cannot be repaired.
  return Accepts(worn) &&
         (worn->durability_type == DurabilityType::UsageCount || worn->durability_type == DurabilityType::UsageTime);
}

bool ActionRepair::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot>, Ref<Selectable> select) {
  return Accepts(select) && select->destruct && select->destruct->target_team == AttackTeam::Ally;
}

}  // namespace Thornvale
