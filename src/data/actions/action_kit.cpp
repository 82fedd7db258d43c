/*
 * Moves single items out of stacks and into the player's keeping, and pairs the player's
 * animations with the time they keep the player busy.
 */
#include "data/actions/action_kit.h"

#include "survival/player/player_character.h"
#include "survival/player/player_character_anim.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/items/item_slot.h"

using namespace engine;

namespace Thornvale {

InventorySlot StackOf(const ItemSlot& slot) { return {slot.GetInventory(), slot.index}; }

// A missing inventory and an empty slot both answer false and change nothing, so a caller can
// check and take in one call.
bool TakeOne(const InventorySlot& stack) {
  if (!stack.inventory || !stack.inventory->HasItemIn(stack.slot)) return false;
  stack.inventory->RemoveItemAt(stack.slot, 1);
  return true;
}

void Give(PlayerCharacter& character, Ref<ItemData> item, int quantity) {
  character.Inventory()->GainItem(item, /*amm=*/1, quantity);
}

void Animate(PlayerCharacter& character, std::string PlayerCharacterAnim::*animation, Vec3 at, float seconds) {
  const Ref<PlayerCharacterAnim> driver = character.Animation();
  // Without a driver the trigger is still called, with an empty name, so the point and the time
  // are passed on.
  character.TriggerAnim(driver ? (*driver).*animation : "", at, seconds);
}

// `finish` runs half a second later, so it has to test again whatever may have gone by then.
void Stoop(PlayerCharacter& character, Vec3 at, std::function<void()> finish) {
  Animate(character, &PlayerCharacterAnim::take_anim, at);
  character.TriggerBusy(kStoopSeconds, std::move(finish));
}

}  // namespace Thornvale
