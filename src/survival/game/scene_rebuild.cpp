#include "survival/game/scene_rebuild.h"

#include <optional>

#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/game/scene_nav.h"
#include "survival/player/player_character.h"
#include "world/creatures/character.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/objects/spawnable.h"
#include "world/plants/plant.h"
#include "world/zones/exit_zone.h"

using namespace engine;

namespace Thornvale {

namespace {

/// Each kind skips the records of other scenes itself.
template <class Kind, class Table>
void SpawnAll(const Table& records, Ref<SceneObject> parent) {
  for (const std::string& uid : records.Keys()) Kind::Spawn(uid, parent);
}

/// Nothing where the player starts at the scene's own place.
std::optional<Vec3> ArrivalPoint(Ref<PlayerCharacter> player, int entry_index) {
  if (entry_index < 0) return Vec3(player->SaveData()->position);
  if (entry_index == 0) return std::nullopt;
  const auto zone = ExitZone::GetIndex(entry_index);
  return zone ? std::optional(zone->Position() + zone->entry_offset) : std::nullopt;
}

void PlacePlayer(Ref<PlayerCharacter> player, int entry_index) {
  if (const auto point = ArrivalPoint(player, entry_index)) {
    player->Owner()->SetPosition(*point);
    if (const auto camera = TheCamera::Get()) camera->MoveToTarget(*point);
  }
  RecordPose(player);
}

/// Moves their records into this scene, a metre from the player.
void BringPets(PlayerData& save, Ref<PlayerCharacter> player) {
  for (const std::string& uid : player->SaveData()->pets.Keys()) {
    // Radians, though drawn up to 360: the turns wrap, and the spread round the circle stays even.
    const float angle = Random::Range(0.0F, 360.0F);
    const Vec3 place = player->Position() + Vec3(std::cos(angle), 0, std::sin(angle));
    save.SetCharacterPosition(uid, SceneNav::GetCurrentScene(), place, player->Rotation());
  }
}

}  // namespace

void RebuildScene(PlayerData& save) {
  const auto parent = SceneObject::Create("SaveFileSpawns");
  const std::string scene = SceneNav::GetCurrentScene();

  SpawnAll<Construction>(save.built_constructions, parent);
  if (!scene.empty() && save.current_scene == scene) {
    for (const Ref<PlayerCharacter> player : PlayerCharacter::GetAll()) PlacePlayer(player, save.current_entry_index);
    // The way in has been used. The record follows the player from now on, so that a scene that is loaded again
    // without a way in, as after a fight, brings the player back to where it left.
    save.current_entry_index = kAtSavedPosition;
  }
  for (const Ref<PlayerCharacter> player : PlayerCharacter::GetAll()) BringPets(save, player);
  SpawnAll<Character>(save.trained_characters, parent);
  SpawnAll<Plant>(save.sowed_plants, parent);
  SpawnAll<Spawnable>(save.spawned_objects, parent);
  SpawnAll<Item>(save.dropped_items, parent);
  save.current_scene = scene;
}

void RecordPose(Ref<PlayerCharacter> player) {
  const auto record = player->SaveData();
  record->position = player->Position();
  record->rotation = player->Owner()->EulerAngles();
}

}  // namespace Thornvale
