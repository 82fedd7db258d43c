/*
 * Acts on a selected world object: takes it back, fishes or drinks from it, arms, attacks, breaks
 * or opens it. An action generally looks up the component it needs, and a missing one means that
 * the action has no effect. Taking back runs through TakeBack, which carries the object's identity
 * and durability into an inventory entry before the object is destroyed. Fishing relies on
 * StockedProvider both for offering the action and for doing it.
 */
#include "data/actions/object_actions.h"

#include "data/actions/action_kit.h"
#include "data/assets/character_data.h"
#include "data/assets/construction_data.h"
#include "data/items/group_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/world_records.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_anim.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_character_inventory.h"
#include "world/creatures/character.h"
#include "world/defences/trap.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/stations/item_provider.h"
#include "world/stations/storage.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kWornOutDurability = 0.01f;
constexpr char kFishingTrack[] = "fishing";
constexpr int kFishingXP = 10;

/// Turns the object into one unit of the item, if the player has room for that.
void TakeBack(PlayerCharacter& character, Selectable& object, Ref<ItemData> item, float durability_left) {
  const auto inventory = character.Inventory()->GetValidInventory(item, 1);
  // Room is settled before anything changes, so with a full inventory the object stays where it
  // is, contents included.
  if (!inventory) return;
  // The contents are spilled while the object still exists. Destroy has to stay last, as the
  // unique ID is read from the object in between.
  if (object.destruct) object.destruct->DropStorage();
  // A value of 0.01 or less counts as nothing recorded and is replaced by the item's full
  // durability: 0 becomes, say, 100, while 37.5 stays 37.5.
  const float durability = durability_left > kWornOutDurability ? durability_left : item->durability;
  inventory->AddItem(item->id, 1, durability, object.GetUID(), item->m_弹药);
  object.Destroy();
}

// Null for a null object, for one without a provider and for a provider that has run out, so
// callers need a single test.
Ref<ItemProvider> StockedProvider(Ref<Selectable> object) {
  const Ref<ItemProvider> provider = object ? object->GetComponent<ItemProvider>() : nullptr;
  return provider && provider->HasItem() ? provider : nullptr;
}

}  // namespace

ENGINE_REGISTER(ActionTake);

void ActionTake::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  if (const auto construction = select->GetComponent<Construction>(); construction && construction->data) {
    const auto record = construction->SaveData();
    // Without a record 0 is passed, which TakeBack turns into full durability. Creatures below
    // pass 0 for the same effect.
    TakeBack(*character, *select, construction->data->take_item_data, record ? record->durability : 0);
  }
  if (const auto creature = select->GetComponent<Character>(); creature && creature->data) {
    TakeBack(*character, *select, creature->data->take_item_data, 0);
  }
}

ENGINE_REGISTER(ActionFish);

void ActionFish::Describe(Type<ActionFish>& type) {
  type.Base<SAction>();
  type.Field("fishing_rod", &ActionFish::fishing_rod);
  type.Field("fish_time", &ActionFish::fish_time);
}

void ActionFish::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  if (!select) return;
  // The player turns to the water even if the provider turns out to be empty.
  character->FaceTorward(select->Position());
  if (const Ref<ItemProvider> provider = StockedProvider(select)) {
    character->FishItem(provider, 1, fish_time);
    // Granted in the same call that starts the fishing, as a fixed 10 whatever the catch is.
    character->Attributes()->GainXP(kFishingTrack, kFishingXP);
  }
}

bool ActionFish::CanDoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  return StockedProvider(select) && character->EquipData()->HasItemInGroup(fishing_rod) && !character->IsSwimming();
}

ENGINE_REGISTER(ActionDrinkPond);

void ActionDrinkPond::Describe(Type<ActionDrinkPond>& type) {
  type.Base<SAction>();
  type.Field("drink_hp", &ActionDrinkPond::drink_hp);
  type.Field("drink_hunger", &ActionDrinkPond::drink_hunger);
  type.Field("drink_thirst", &ActionDrinkPond::drink_thirst);
  type.Field("drink_happiness", &ActionDrinkPond::drink_happiness);
}

void ActionDrinkPond::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  // The effects sit in the callback given to Stoop, which reads the amounts from this asset when
  // it runs. A field left at its default of 0 adds nothing.
  Stoop(*character, select->Position(), [this, character] {
    const Ref<PlayerCharacterAttribute> attributes = character->Attributes();
    attributes->AddAttribute(AttributeType::生命, drink_hp);
    attributes->AddAttribute(AttributeType::饱食, drink_hunger);
    attributes->AddAttribute(AttributeType::水分, drink_thirst);
    attributes->AddAttribute(AttributeType::精神, drink_happiness);
  });
}

ENGINE_REGISTER(ActionSetTrap);

void ActionSetTrap::DoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  if (const Ref<Trap> trap = select->GetComponent<Trap>()) trap->Activate();
}

bool ActionSetTrap::CanDoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  const Ref<Trap> trap = select->GetComponent<Trap>();
  // An armed trap is not offered for arming, nor is an object that has no trap.
  return trap && !trap->IsActive();
}

ENGINE_REGISTER(ActionAttack);

void ActionAttack::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  if (select->destruct) character->Attack(select->destruct);
}

ENGINE_REGISTER(ActionDestroy);

void ActionDestroy::Describe(Type<ActionDestroy>& type) {
  type.Base<AAction>();
  type.Field("animation", &ActionDestroy::animation);
}

void ActionDestroy::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  if (!select->destruct) return;
  // The delayed kill and the busy time share `kStoopSeconds`, so the object breaks as the gesture
  // ends and the player is free again. Changing just one would pull them apart.
  select->destruct->KillIn(kStoopSeconds);
  character->TriggerAnim(animation, select->Position());
  character->TriggerBusy(kStoopSeconds);
}

bool ActionDestroy::CanDoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  // `destruct` is tested first because IsDead is called through it. A dead object is no longer
  // offered for breaking.
  return select->destruct && !select->destruct->IsDead();
}

ENGINE_REGISTER(ActionStorage);

void ActionStorage::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  if (const Ref<Storage> storage = select->GetComponent<Storage>()) storage->OpenStorage(character);
}

bool ActionStorage::CanDoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  return select->GetComponent<Storage>() != nullptr;
}

}  // namespace Thornvale
