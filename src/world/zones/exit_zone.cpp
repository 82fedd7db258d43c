/*
 * Sends a player who walks into the trigger to another scene, and finds the zone there that has a
 * given entry index. The frame timer holds the trigger back just after the zone appears.
 */
#include "world/zones/exit_zone.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(ExitZone);

namespace {

constexpr float kGraceTime = 0.1F;  // seconds; a player who arrives inside the zone is not sent straight back

}  // namespace

void ExitZone::Describe(Type<ExitZone>& type) {
  type.Field("scene", &ExitZone::scene);
  type.Field("go_to_index", &ExitZone::go_to_index);
  type.Field("entry_index", &ExitZone::entry_index);
  type.Field("entry_offset", &ExitZone::entry_offset);
  type.Method("EnterZone", &ExitZone::EnterZone);
}

Ref<ExitZone> ExitZone::GetIndex(int index) {
  // Indices should be unique within a scene, since the search stops at the first match.
  return exit_list.First([index](Ref<ExitZone> zone) { return zone->entry_index == index; });
}

void ExitZone::EnterZone() { TheGame::Get()->TransitionToScene(scene, go_to_index); }

void ExitZone::OnFrame() { timer += Time::Delta(); }

void ExitZone::OnTriggerEnter(Ref<Collider> other) {
  // An entry within the grace time is dropped, not postponed. Colliders without a
  // `PlayerCharacter` are ignored.
  if (timer > kGraceTime && other->GetComponent<PlayerCharacter>()) EnterZone();
}

}  // namespace Thornvale
