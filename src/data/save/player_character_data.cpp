/*
 * Reads and edits one player's part of a save, which is held in maps keyed by id or by type.
 * Attribute, counter and unlock getters leave the maps as they are, whereas the level methods go
 * through `GetLevelData`, which adds a missing track, so even asking for experience can change the
 * record. Level and experience influence each other: `SetLevel` raises the experience to fit the
 * level, and `GetLevel` overwrites the level from the experience. `PlayerData` creates these
 * records and calls `FixData` on them from its own.
 */
#include "data/save/player_character_data.h"

#include <algorithm>

#include "data/assets/level_data.h"
#include "data/items/group_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

namespace {

// A counter that falls to 0 or below is removed, so no such count is left behind: 3 plus an amount
// of -5 erases the entry. An empty id is ignored.
void AddToCounter(OrderedMap<std::string, int>& counters, const std::string& id, int amount) {
  if (id.empty()) return;
  counters[id] += amount;
  if (counters[id] <= 0) counters.erase(id);
}

}  // namespace

void PlayerLevelData::Describe(Type<PlayerLevelData>& type) {
  type.Field("id", &PlayerLevelData::id);
  type.Field("level", &PlayerLevelData::level);
  type.Field("xp", &PlayerLevelData::xp);
}

void TimedBonusData::Describe(Type<TimedBonusData>& type) {
  type.Field("bonus", &TimedBonusData::bonus);
  type.Field("time", &TimedBonusData::time);
  type.Field("value", &TimedBonusData::value);
}

void PlayerPetData::Describe(Type<PlayerPetData>& type) {
  type.Field("pet_id", &PlayerPetData::pet_id);
  type.Field("uid", &PlayerPetData::uid);
}

void PlayerCharacterData::Describe(Type<PlayerCharacterData>& type) {
  type.Field("player_id", &PlayerCharacterData::player_id);
  type.Field("position", &PlayerCharacterData::position);
  type.Field("rotation", &PlayerCharacterData::rotation);
  type.Field("gold", &PlayerCharacterData::gold);
  type.Field("m_长袖", &PlayerCharacterData::m_长袖);
  type.Field("levels", &PlayerCharacterData::levels);
  type.Field("attributes", &PlayerCharacterData::attributes);
  type.Field("attributesMax", &PlayerCharacterData::attributesMax);
  type.Field("timed_bonus_effects", &PlayerCharacterData::timed_bonus_effects);
  type.Field("crafted_count", &PlayerCharacterData::crafted_count);
  type.Field("kill_count", &PlayerCharacterData::kill_count);
  type.Field("unlocked_ids", &PlayerCharacterData::unlocked_ids);
  type.Field("pets", &PlayerCharacterData::pets);
}

std::shared_ptr<PlayerCharacterData> PlayerCharacterData::Get(int player_id) {
  return PlayerData::Get()->GetPlayerCharacter(player_id);
}

// Only the maps that hold pointers need this. `GetLevelBonusValue` follows each track without
// testing it, so a null track must be gone before it runs.
void PlayerCharacterData::FixData() {
  levels.EraseEmptyValues();
  timed_bonus_effects.EraseEmptyValues();
  pets.EraseEmptyValues();
}

bool PlayerCharacterData::HasAttribute(AttributeType type) const { return attributes.contains(type); }

float PlayerCharacterData::GetAttributeValue(AttributeType type) const { return attributes.Get(type); }

// The limit comes from the caller; `attributesMax` is not consulted. `AddAttributeValue` passes
// through here too, so 90 plus 20 with a limit of 100 stores 100.
void PlayerCharacterData::SetAttributeValue(AttributeType type, float value, float max) {
  attributes[type] = Clamp(value, 0, max);
}

void PlayerCharacterData::AddAttributeValue(AttributeType type, float amount, float max) {
  SetAttributeValue(type, GetAttributeValue(type) + amount, max);
}

void PlayerCharacterData::AddTimedBonus(BonusType type, float value, float game_hours) {
  const auto running = timed_bonus_effects.Get(type);
  // With 2 hours left on a bonus of 5, a new bonus of 10 for 2 hours is dropped, while one of 1
  // for 3 hours takes its place.
  if (running && game_hours <= running->time) return;
  timed_bonus_effects[type] =
      std::make_shared<TimedBonusData>(TimedBonusData{.bonus = type, .time = game_hours, .value = value});
}

void PlayerCharacterData::RemoveTimedBonus(BonusType type) { timed_bonus_effects.erase(type); }

float PlayerCharacterData::GetTotalTimedBonus(BonusType type) const {
  const auto running = timed_bonus_effects.Get(type);
  // A bonus whose time has run out may still be in the map, and counts as 0 here.
  return running && running->time > 0 ? running->value : 0;
}

// The id is stored inside the track as well as in the key, because `GetLevelBonusValue` looks rows
// up by the track's own id. Callers share the stored record, so their changes reach the save.
std::shared_ptr<PlayerLevelData> PlayerCharacterData::GetLevelData(const std::string& id) {
  auto& track = levels[id];
  if (!track) track = std::make_shared<PlayerLevelData>(PlayerLevelData{.id = id});
  return track;
}

// Only the experience changes; the stored level stays as it was until `GetLevel` is called.
void PlayerCharacterData::GainXP(const std::string& id, int xp) { GetLevelData(id)->xp += xp; }

void PlayerCharacterData::SetXP(const std::string& id, int xp) { GetLevelData(id)->xp = xp; }

int PlayerCharacterData::GetXP(const std::string& id) { return GetLevelData(id)->xp; }

void PlayerCharacterData::GainLevel(const std::string& id) { SetLevel(id, GetLevelData(id)->level + 1); }

void PlayerCharacterData::SetLevel(const std::string& id, int level) {
  const auto track = GetLevelData(id);
  const Ref<LevelData> row = LevelData::GetLevel(id, level);
  // Rows are compared rather than numbers, so a request that resolves to the row already in use
  // changes nothing, and neither does one without a row.
  if (!row || row == LevelData::GetLevel(id, track->level)) return;
  track->level = row->level;
  // Experience is only ever raised here: with 300 required, 120 becomes 300 and 500 stays 500.
  // After a step down, the higher experience therefore remains, and `GetLevel` works from it.
  track->xp = std::max(track->xp, row->xp_required);
}

int PlayerCharacterData::GetLevel(const std::string& id) {
  const auto track = GetLevelData(id);
  track->level = track->xp < 0 ? 0 : AssetManager::f_经验条(track->xp);
  return track->level;
}

// Uses the levels as last stored, so experience gained since then does not count until `GetLevel`
// has run for that track. Tracks without a matching row add nothing.
float PlayerCharacterData::GetLevelBonusValue(BonusType type, Ref<GroupData> target) const {
  float total = 0;
  for (const auto& [id, track] : levels) {
    const Ref<LevelData> row = LevelData::GetLevel(track->id, track->level);
    if (!row) continue;
    for (const LevelUnlockBonus& unlock : row->unlock_bonuses) {
      if (unlock.bonus == type && unlock.target_group == target) total += unlock.bonus_value;
    }
  }
  return total;
}

void PlayerCharacterData::UnlockID(const std::string& id) {
  if (!id.empty()) unlocked_ids[id] = true;
}

void PlayerCharacterData::RemoveUnlockedID(const std::string& id) { unlocked_ids.erase(id); }

// Returns the stored flag, not whether the key exists.
bool PlayerCharacterData::IsIDUnlocked(const std::string& id) const { return unlocked_ids.Get(id); }

void PlayerCharacterData::AddCraftCount(const std::string& craft_id, int amount) {
  AddToCounter(crafted_count, craft_id, amount);
}

int PlayerCharacterData::GetCraftCount(const std::string& craft_id) const { return crafted_count.Get(craft_id); }

void PlayerCharacterData::ResetCraftCount(const std::string& craft_id) { crafted_count.erase(craft_id); }

void PlayerCharacterData::ResetCraftCount() { crafted_count.clear(); }

void PlayerCharacterData::AddKillCount(const std::string& id, int amount) { AddToCounter(kill_count, id, amount); }

int PlayerCharacterData::GetKillCount(const std::string& id) const { return kill_count.Get(id); }

void PlayerCharacterData::ResetKillCount(const std::string& id) { kill_count.erase(id); }

void PlayerCharacterData::ResetKillCount() { kill_count.clear(); }

// A uid that is already present gets a new record in place of the old one.
void PlayerCharacterData::AddPet(const std::string& uid, const std::string& pet_id) {
  pets[uid] = std::make_shared<PlayerPetData>(PlayerPetData{.pet_id = pet_id, .uid = uid});
}

void PlayerCharacterData::RemovePet(const std::string& uid) { pets.erase(uid); }

}  // namespace Thornvale
