/*
 * Subtracts elapsed game hours from the save's records and acts on those that run out.
 * `UpdateDurability` is the entry point and takes the hours passed since the last call, not a
 * total. It works on the save first and looks up live objects by uid just for what is due, so a
 * record needs no object in the scene to age.
 */
#include "survival/game/aging.h"

#include "data/assets/construction_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "survival/game/scene_nav.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/objects/regrowth.h"

// Each pass first collects what is due, because acting on that changes the table that it walks.

namespace Thornvale {

namespace {

void AgeDroppedItems(PlayerData& save, float hours) {
  std::vector<std::string> spoiled;
  for (const auto& [uid, record] : save.dropped_items) {
    const auto row = ItemData::Get(record->item_id);
    if (!row) continue;
    // Spoilage alone wears here, but the next test takes items with any kind of durability, so one
    // worn out by other means goes too. With 1 hour left and steps of 0.5, the second call reaches
    // 0 and collects it.
    if (row->durability_type == DurabilityType::Spoilage) record->durability -= hours;
    if (row->HasDurability() && record->durability <= 0) spoiled.push_back(uid);
  }
  for (const std::string& uid : spoiled) {
    // Without a live item nothing happens to the record here. It stays at or below zero and is
    // collected again on each call until an item with that uid exists.
    if (const auto item = Item::GetByUID(uid)) item->SpoilItem();
  }
}

void AgeConstructions(PlayerData& save, float hours) {
  std::vector<std::string> decayed;
  for (const auto& [uid, record] : save.built_constructions) {
    const auto row = ConstructionData::Get(record->construction_id);
    if (!row) continue;
    // Unlike dropped items, constructions also wear by `UsageTime`, since standing counts as use.
    if (row->durability_type == DurabilityType::UsageTime || row->durability_type == DurabilityType::Spoilage) {
      record->durability -= hours;
    }
    if (row->HasDurability() && record->durability <= 0) decayed.push_back(uid);
  }
  for (const std::string& uid : decayed) {
    if (const auto construction = Construction::GetByUID(uid)) construction->Kill();
  }
}

void AgeTimedBonuses(PlayerCharacterData& player, float hours) {
  std::vector<BonusType> expired;
  for (const auto& [type, bonus] : player.timed_bonus_effects) {
    bonus->time -= hours;
    if (bonus->time <= 0) expired.push_back(type);
  }
  for (const BonusType type : expired) player.RemoveTimedBonus(type);
}

void AgeRegrowth(PlayerData& save, float hours) {
  const std::string scene = SceneNav::GetCurrentScene();
  std::vector<std::string> due;
  for (const auto& [uid, record] : save.world_regrowth) {
    record->time -= hours;
    // Records of other scenes keep counting below zero, and come due on the first call made in
    // their own scene.
    if (record->time <= 0 && record->scene == scene) due.push_back(uid);
  }
  for (const std::string& uid : due) {
    // Spawning reads the record, so removal has to come second. Removing it also stops a second
    // spawn on the next call.
    if (const auto record = save.GetWorldRegrowth(uid)) Regrowth::SpawnRegrowth(*record);
    save.RemoveWorldRegrowth(uid);
  }
}

}  // namespace

void UpdateDurability(PlayerData& save, float game_hours) {
  AgeDroppedItems(save, game_hours);
  for (const auto& inventory : save.inventories.Values()) inventory->UpdateAllDurability(game_hours);
  AgeConstructions(save, game_hours);
  for (const auto& [id, player] : save.player_characters) AgeTimedBonuses(*player, game_hours);
  AgeRegrowth(save, game_hours);
}

}  // namespace Thornvale
