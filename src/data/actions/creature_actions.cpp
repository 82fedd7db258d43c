/*
 * Carries out what a player can do with mounts and pets. Each action looks up the component it
 * needs on the selected object and does nothing where that is missing. A pet is first tamed, which
 * needs it to have no master; after that its master can switch it between following and staying.
 * The conditions for those two exclude each other, so at most one of them holds at a time.
 */
#include "data/actions/creature_actions.h"

#include "data/assets/character_data.h"
#include "data/settings/asset_manager.h"
#include "engine/prelude.h"
#include "frontend/messages/message.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_ride.h"
#include "world/creatures/animal_ride.h"
#include "world/creatures/character.h"
#include "world/creatures/pet.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ActionRide);

void ActionRide::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<AnimalRide> animal = select->GetComponent<AnimalRide>();
  // The player needs a riding component as well as the animal; without either, nothing happens.
  if (animal && character->Riding()) character->Riding()->RideAnimal(animal);
}

// That the animal is alive is asked here and not in DoAction.
bool ActionRide::CanDoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<AnimalRide> animal = select->GetComponent<AnimalRide>();
  return animal && !animal->IsDead() && character->Riding();
}

ENGINE_REGISTER(ActionPetTame);

void ActionPetTame::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<Pet> pet = select->GetComponent<Pet>();
  if (!pet) return;
  pet->TamePet(character);
  // The pet only plays with the player for a while before it follows, so the news says what it now does.
  const Ref<CharacterData> row = select->GetComponent<Character>()->data;
  // Asked after the taming, so the news is told only if the pet really has a master now. The row
  // is needed for the name in the message.
  if (pet->HasMaster() && row)
    Message::LogOfSystem(fmt::format("{}认你做主人了，会跟着你走。", AssetManager::f_物品名称(*row)));
}

// The player plays no part in the answer: a pet that has any master, this player or another,
// cannot be tamed again.
bool ActionPetTame::CanDoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  const Ref<Pet> pet = select->GetComponent<Pet>();
  return pet && !pet->HasMaster();
}

ENGINE_REGISTER(ActionPetFollow);

void ActionPetFollow::DoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  const Ref<Pet> pet = select->GetComponent<Pet>();
  // This asks for some master only. That the master is this very player is checked in CanDoAction.
  if (pet && pet->HasMaster()) pet->Follow();
}

bool ActionPetFollow::CanDoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<Pet> pet = select->GetComponent<Pet>();
  return pet && pet->GetMaster() == character && !pet->IsFollow();
}

ENGINE_REGISTER(ActionPetStay);

void ActionPetStay::DoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  if (const Ref<Pet> pet = select->GetComponent<Pet>()) pet->StopFollow();
}

// The mirror of ActionPetFollow's condition. For the player's own pet at heel this answers true
// and the other false; once the pet stays, the answers swap.
bool ActionPetStay::CanDoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<Pet> pet = select->GetComponent<Pet>();
  return pet && pet->GetMaster() == character && pet->IsFollow();
}

}  // namespace Thornvale
