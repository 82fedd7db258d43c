#include "data/actions/creature_actions.h"

#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_ride.h"
#include "world/creatures/animal_ride.h"
#include "world/creatures/pet.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ActionRide);

void ActionRide::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<AnimalRide> animal = select->GetComponent<AnimalRide>();
  if (animal && character->Riding()) character->Riding()->RideAnimal(animal);
}

bool ActionRide::CanDoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<AnimalRide> animal = select->GetComponent<AnimalRide>();
  return animal && !animal->IsDead() && character->Riding();
}

ENGINE_REGISTER(ActionPetTame);

void ActionPetTame::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  if (const Ref<Pet> pet = select->GetComponent<Pet>()) pet->TamePet(character);
}

bool ActionPetTame::CanDoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  const Ref<Pet> pet = select->GetComponent<Pet>();
  return pet && !pet->HasMaster();
}

ENGINE_REGISTER(ActionPetFollow);

void ActionPetFollow::DoAction(Ref<PlayerCharacter>, Ref<Selectable> select) {
  const Ref<Pet> pet = select->GetComponent<Pet>();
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

bool ActionPetStay::CanDoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  const Ref<Pet> pet = select->GetComponent<Pet>();
  return pet && pet->GetMaster() == character && pet->IsFollow();
}

}  // namespace Thornvale
