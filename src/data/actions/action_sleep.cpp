/*
 * Binds the sleeping rates to their field names and starts the sleep. The character is handed the
 * action itself, which carries the rates, together with the bed.
 */
#include "data/actions/action_sleep.h"

#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "world/objects/construction.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ActionSleep);

void ActionSleep::Describe(Type<ActionSleep>& type) {
  type.Base<SAction>();
  type.Field("sleep_hp_hour", &ActionSleep::sleep_hp_hour);
  type.Field("sleep_hunger_hour", &ActionSleep::sleep_hunger_hour);
  type.Field("sleep_thirst_hour", &ActionSleep::sleep_thirst_hour);
  type.Field("sleep_hapiness_hour", &ActionSleep::sleep_hapiness_hour);
  type.Field("sleep_speed_mult", &ActionSleep::sleep_speed_mult);
}

// An object without a Construction is no bed, and using it does nothing.
void ActionSleep::DoAction(Ref<PlayerCharacter> character, Ref<Selectable> select) {
  if (const Ref<Construction> bed = select->GetComponent<Construction>()) character->Sleep(this, bed);
}

}  // namespace Thornvale
