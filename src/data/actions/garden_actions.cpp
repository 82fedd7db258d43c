/*
 * Carries out harvesting, cutting, watering and digging. Harvesting, cutting and digging turn the
 * player to the target, start an animation and leave the change itself to a callback that runs
 * when the busy time ends, where the plant or spot is tested again before it is touched. Watering
 * takes effect at once and only then keeps the player busy. Tools are looked up among the
 * equipment by group, except in ActionDig, which starts from the tool's own slot.
 */
#include "data/actions/garden_actions.h"

#include "data/actions/action_kit.h"
#include "data/items/group_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_anim.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/items/equip_slot_ui.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/plants/plant.h"
#include "world/zones/dig_spot.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kWaterSeconds = 1;
constexpr float kDigSeconds = 1.5f;

void StartDigging(PlayerCharacter& character, Vec3 at, std::function<void()> finish) {
  Animate(character, &PlayerCharacterAnim::dig_anim, at);
  character.TriggerProgressBusy(kDigSeconds, std::move(finish));
}

}  // namespace

ENGINE_REGISTER(ActionHarvest);

void ActionHarvest::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<Plant> plant = select->GetComponent<Plant>();
  if (!plant) return;
  Stoop(*character, plant->Position(), [character, plant] {
    if (plant) plant->Harvest(character);
  });
}

// Ripe fruit is asked for here only; DoAction just needs a plant.
bool ActionHarvest::CanDoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  const Ref<Plant> plant = select->GetComponent<Plant>();
  return plant && plant->HasFruit();
}

ENGINE_REGISTER(ActionCutPlant);

void ActionCutPlant::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<Plant> plant = select->GetComponent<Plant>();
  if (!plant) return;
  Stoop(*character, plant->Position(), [plant] {
    if (!plant) return;
    // Fetched before the plant is set back, since the sound and the loot below come from the body
    // and not from the plant.
    const Ref<Destructible> body = plant->GetDestructible();
    // Cutting sets the plant back to 0 instead of killing it. This happens even without a
    // Destructible; then there is only no sound and no loot.
    plant->GrowPlant(0);
    if (!body) return;
    TheAudio::SFX("destruct", body->death_sound);
    body->SpawnLoots();
  });
}

// Unlike harvesting, cutting needs no fruit: any plant will do.
bool ActionCutPlant::CanDoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  return select->GetComponent<Plant>() != nullptr;
}

ENGINE_REGISTER(ActionWaterPlant);

void ActionWaterPlant::Describe(Type<ActionWaterPlant>& type) {
  type.Base<AAction>();
  type.Field("required_item", &ActionWaterPlant::required_item);
}

void ActionWaterPlant::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<Plant> plant = select->GetComponent<Plant>();
  const auto can = character->EquipData()->GetFirstItemInGroup(required_item);
  // Both are checked before anything is spent, so a missing plant or can costs the player nothing.
  if (!plant || !can) return;
  // An item that counts its uses loses one, say from 5 to 4. Any other kind is used up whole, and
  // leaves the equipment slot it is worn in.
  if (can->GetItem()->durability_type == DurabilityType::UsageCount) {
    can->durability -= 1;
  } else {
    character->Inventory()->RemoveEquipItem(can->GetItem()->equip_slot);
  }
  plant->Water();
  Animate(*character, &PlayerCharacterAnim::water_anim, plant->Position(), kWaterSeconds);
  // No callback is passed, because the plant already has its water: this only holds the player for
  // the second that the animation lasts.
  character->TriggerProgressBusy(kWaterSeconds);
}

bool ActionWaterPlant::CanDoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  return select->GetComponent<Plant>() && character->EquipData()->HasItemInGroup(required_item);
}

ENGINE_REGISTER(ActionDigAuto);

void ActionDigAuto::Describe(Type<ActionDigAuto>& type) {
  type.Base<AAction>();
  type.Field("required_item", &ActionDigAuto::required_item);
}

void ActionDigAuto::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<DigSpot> spot = select->GetComponent<DigSpot>();
  if (!spot) return;
  // The callback reads `required_item` through `this`, so the action has to outlive the digging.
  StartDigging(*character, spot->Position(), [this, character, spot] {
    if (spot) spot->Dig();
    // The shovel is looked up when the digging ends, so the wear goes to the one equipped then. It
    // is charged even if the spot has gone in the meantime.
    if (const auto shovel = character->EquipData()->GetFirstItemInGroup(required_item)) shovel->durability -= 1;
  });
}

// Only the tool is checked here; DoAction is what turns away an object that is no dig spot.
bool ActionDigAuto::CanDoAction(Ref<PlayerCharacter> character, Ref<Selectable>) {
  return character->EquipData()->HasItemInGroup(required_item);
}

ENGINE_REGISTER(ActionDig);

void ActionDig::Describe(Type<ActionDig>& type) {
  type.Base<SAction>();
  type.Field("dig_range", &ActionDig::dig_range);
}

// Started from the tool, so there is no selected object and the target is searched for around the
// player. A dig spot in range wins, and a plant is looked for only without one, so at most one of
// the two is set. With neither, the player digs where they stand.
void ActionDig::DoAction(Ref<PlayerCharacter> character, Ref<ItemSlot> slot) {
  const Vec3 here = character->Position();
  const Ref<DigSpot> spot = DigSpot::GetNearest(here, dig_range);
  const Ref<Plant> plant = spot ? nullptr : Plant::GetNearest(here, dig_range);
  Vec3 at = here;
  if (spot) at = spot->Position();
  if (plant) at = plant->Position();
  // The slot's number is copied now, so the callback does not depend on what the cell shows when
  // the digging ends.
  StartDigging(*character, at, [character, spot, plant, tool_slot = slot->index] {
    if (spot) spot->Dig();
    if (plant) plant->Kill();
    // The tool loses one point whether or not anything was dug up.
    character->EquipData()->AddItemDurability(tool_slot, -1);
  });
}

// DoAction uses the slot's number on the equipment data, so only an equipment cell will do: the
// same number in another inventory would mean another item.
bool ActionDig::CanDoAction(Ref<PlayerCharacter>, Ref<ItemSlot> slot) { return slot.As<EquipSlotUI>() != nullptr; }

}  // namespace Thornvale
