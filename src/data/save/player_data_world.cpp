// What the record keeps of world objects.

#include "data/save/player_data.h"

#include <utility>

#include "data/items/item_data.h"
#include "data/save/unique_id.h"

using namespace engine;

namespace Thornvale {

namespace {

// Files a record under its own uid, so key and record cannot disagree. A record already stored
// under that uid is replaced in the table, but whoever still holds the old pointer keeps a record
// that is no longer saved. The type is deduced from the table alone, which lets callers pass the
// record as a braced list in field order.
template <class Record>
std::shared_ptr<Record> Store(PlayerData::Table<Record>& table, Record record) {
  auto stored = std::make_shared<Record>(std::move(record));
  // The uid is read from the stored record because the parameter has been moved from.
  table[stored->uid] = stored;
  return stored;
}

// The one place where the empty key is turned away for marks and custom values. A key that exists
// is overwritten.
template <class Value>
void SetUnlessKeyless(OrderedMap<std::string, Value>& values, const std::string& key, Value value) {
  if (!key.empty()) values[key] = std::move(value);
}

}  // namespace

// The empty uid makes the longer overload generate one.
std::shared_ptr<DroppedItemData> PlayerData::AddDroppedItem(const std::string& item_id, const std::string& scene,
                                                            Vec3 pos, int quantity, float durability) {
  return AddDroppedItem(item_id, scene, pos, quantity, durability, "");
}

std::shared_ptr<DroppedItemData> PlayerData::AddDroppedItem(const std::string& item_id, const std::string& scene,
                                                            Vec3 pos, int quantity, float durability,
                                                            const std::string& uid) {
  const Ref<ItemData> item = ItemData::Get(item_id);
  // An item id that finds no item counts as no bag, so its stack may be given a new uid.
  const bool keeps_uid = !uid.empty() && item && item->IsBag();

  // Parts of one stack share its uid, so the second to be dropped would otherwise take the first one's record.
  std::string key = uid;
  while (!keeps_uid && (key.empty() || dropped_items.contains(key))) key = UniqueID::GenerateUniqueID(item_id);
  // If "a7" is free, a stack dropped with that uid keeps it; if "a7" is already on the ground, the
  // loop draws new uids until one is free. A bag skips the loop, so its record replaces one stored
  // under the same uid. The last value is the play time at the moment of the drop.
  return Store(dropped_items, {key, item_id, scene, pos, quantity, durability, play_time});
}

std::shared_ptr<DroppedItemData> PlayerData::GetDroppedItem(const std::string& uid) const {
  return dropped_items.Get(uid);
}

void PlayerData::RemoveDroppedItem(const std::string& uid) { dropped_items.erase(uid); }

// The uid is made here, so the caller has to take it from the returned record to find or remove
// the construction later.
std::shared_ptr<BuiltConstructionData> PlayerData::AddConstruction(const std::string& construction_id,
                                                                   const std::string& scene, Vec3 pos, Quat rot,
                                                                   float durability) {
  return Store(built_constructions,
               {UniqueID::GenerateUniqueID(construction_id), construction_id, scene, pos, rot, durability});
}

std::shared_ptr<BuiltConstructionData> PlayerData::GetConstructed(const std::string& uid) const {
  return built_constructions.Get(uid);
}

void PlayerData::RemoveConstruction(const std::string& uid) { built_constructions.erase(uid); }

std::shared_ptr<SowedPlantData> PlayerData::AddPlant(const std::string& plant_id, const std::string& scene, Vec3 pos,
                                                     Quat rot, int stage) {
  return Store(sowed_plants, {UniqueID::GenerateUniqueID(plant_id), plant_id, scene, pos, rot, stage});
}

std::shared_ptr<SowedPlantData> PlayerData::GetSowedPlant(const std::string& uid) const {
  return sowed_plants.Get(uid);
}

// Sets the stage rather than adding to it: a plant at stage 1 given 3 is then at 3. The stored
// record is changed in place, so every holder of its pointer sees the new stage. An unknown uid is
// ignored.
void PlayerData::GrowPlant(const std::string& uid, int stage) {
  if (const auto plant = GetSowedPlant(uid)) plant->growth_stage = stage;
}

void PlayerData::RemovePlant(const std::string& uid) { sowed_plants.erase(uid); }

std::shared_ptr<TrainedCharacterData> PlayerData::AddCharacter(const std::string& character_id,
                                                               const std::string& scene, Vec3 pos, Quat rot) {
  return Store(trained_characters, {UniqueID::GenerateUniqueID(character_id), character_id, scene, pos, rot});
}

std::shared_ptr<TrainedCharacterData> PlayerData::GetCharacter(const std::string& uid) const {
  return trained_characters.Get(uid);
}

void PlayerData::RemoveCharacter(const std::string& uid) { trained_characters.erase(uid); }

void PlayerData::SetCharacterPosition(const std::string& uid, const std::string& scene, Vec3 pos, Quat rot) {
  // Trained creatures are looked up first, so a uid found there never creates a scene object
  // record.
  if (const auto character = GetCharacter(uid)) {
    character->scene = scene;
    character->pos = pos;
    character->rot = rot;
  } else if (const auto object = GetOrCreateSceneObject(uid, scene)) {
    // The scene is already right, because GetOrCreateSceneObject returns only a record of that
    // scene. For an empty uid it returns nothing, and no pose is recorded.
    object->pos = pos;
    object->rot = rot;
  }
}

std::shared_ptr<SceneObjectData> PlayerData::GetOrCreateSceneObject(const std::string& uid, const std::string& scene) {
  if (uid.empty()) return nullptr;
  const auto object = GetSceneObject(uid);
  // If "chest1" was recorded in "Farm" and is asked for in "Cave", the new record holds only the
  // uid and "Cave"; the pose from "Farm" is not carried over.
  return object && object->scene == scene ? object : Store(scene_objects, {uid, scene});
}

std::shared_ptr<SceneObjectData> PlayerData::GetSceneObject(const std::string& uid) const {
  return scene_objects.Get(uid);
}

std::shared_ptr<SpawnedData> PlayerData::AddSpawnedObject(const std::string& id, const std::string& scene, Vec3 pos,
                                                          Quat rot, float scale) {
  // Here the id comes before the generated uid, the reverse of the other records. Both are
  // strings, so swapping them would still compile but file the record under the wrong key.
  return Store(spawned_objects, {id, UniqueID::GenerateUniqueID(id), scene, pos, rot, scale});
}

std::shared_ptr<SpawnedData> PlayerData::GetSpawnedObject(const std::string& uid) const {
  return spawned_objects.Get(uid);
}

void PlayerData::RemoveSpawnedObject(const std::string& uid) { spawned_objects.erase(uid); }

// The key is the caller's uid, not one read from the record, so this does not go through Store. A
// second call for the same uid replaces the first entry.
void PlayerData::AddWorldRegrowth(const std::string& uid, std::shared_ptr<RegrowthData> data) {
  world_regrowth[uid] = std::move(data);
}

std::shared_ptr<RegrowthData> PlayerData::GetWorldRegrowth(const std::string& uid) const {
  return world_regrowth.Get(uid);
}

bool PlayerData::HasWorldRegrowth(const std::string& uid) const { return world_regrowth.contains(uid); }

void PlayerData::RemoveWorldRegrowth(const std::string& uid) { world_regrowth.erase(uid); }

// Only sets a mark. A record under the same uid in another table stays until its own Remove method
// is called.
void PlayerData::RemoveObject(const std::string& uid) { SetUnlessKeyless(removed_objects, uid, 1); }

void PlayerData::ClearRemovedObject(const std::string& uid) { removed_objects.erase(uid); }

bool PlayerData::IsObjectRemoved(const std::string& uid) const { return removed_objects.Get(uid) > 0; }

void PlayerData::HideObject(const std::string& uid) { SetUnlessKeyless(hidden_objects, uid, 1); }

// Stores 0 instead of erasing the entry, so an object that was shown on purpose differs from one
// that was never touched.
void PlayerData::ShowObject(const std::string& uid) { SetUnlessKeyless(hidden_objects, uid, 0); }

bool PlayerData::IsObjectHidden(const std::string& uid) const { return hidden_objects.Get(uid) > 0; }

// True after either HideObject or ShowObject; ask IsObjectHidden which of the two came last.
bool PlayerData::HasHiddenState(const std::string& uid) const { return hidden_objects.contains(uid); }

// Custom integers live in unique_ids. A stored 0 still counts as present for HasCustomInt.
void PlayerData::SetCustomInt(const std::string& key, int value) { SetUnlessKeyless(unique_ids, key, value); }

int PlayerData::GetCustomInt(const std::string& key) const { return unique_ids.Get(key); }

bool PlayerData::HasCustomInt(const std::string& key) const { return unique_ids.contains(key); }

void PlayerData::RemoveCustomInt(const std::string& key) { unique_ids.erase(key); }

void PlayerData::SetCustomFloat(const std::string& key, float value) { SetUnlessKeyless(unique_floats, key, value); }

float PlayerData::GetCustomFloat(const std::string& key) const { return unique_floats.Get(key); }

bool PlayerData::HasCustomFloat(const std::string& key) const { return unique_floats.contains(key); }

void PlayerData::RemoveCustomFloat(const std::string& key) { unique_floats.erase(key); }

void PlayerData::SetCustomString(const std::string& key, const std::string& value) {
  SetUnlessKeyless(unique_strings, key, value);
}

std::string PlayerData::GetCustomString(const std::string& key) const { return unique_strings.Get(key); }

bool PlayerData::HasCustomString(const std::string& key) const { return unique_strings.contains(key); }

void PlayerData::RemoveCustomString(const std::string& key) { unique_strings.erase(key); }

// The three maps are independent, so one key can hold a string, a float and an integer at once;
// all three are cleared. Removed and hidden marks under the same key stay.
void PlayerData::RemoveAllCustom(const std::string& key) {
  RemoveCustomString(key);
  RemoveCustomFloat(key);
  RemoveCustomInt(key);
}

}  // namespace Thornvale
