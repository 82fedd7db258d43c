/*
 * Holds what items, plants, constructions and creatures have in common. Creation caches the
 * siblings that the state queries and Destroy work through, and was_spawned separates objects that
 * live by a save record from those that came with their scene and need a mark to stay gone. The
 * static functions try the row as each of the four kinds and hand over to the class that fits.
 */
#include "world/objects/craftable.h"

#include "data/assets/character_data.h"
#include "data/assets/construction_data.h"
#include "data/assets/plant_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "survival/player/player_character.h"
#include "world/creatures/character.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/plants/plant.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr int kAuthoredStage = -1;  // No stage of a plant's row: it gets its plain template.

}  // namespace

void Craftable::OnCreated() {
  SObject::OnCreated();
  craftable_list.Add(this);
  cselect = GetComponent<Selectable>();
  cdestruct = GetComponent<Destructible>();
  cbuildable = GetComponent<Buildable>();
}

void Craftable::OnFirstFrame() {
  // Construction and Item set was_spawned straight after Instantiate, so it is settled by the time
  // this runs.
  if (!was_spawned) DestroyIfRemoved();
}

void Craftable::OnDestroyed() { craftable_list.Remove(this); }

Ref<CraftData> Craftable::GetData() const { return SObject::GetData().As<CraftData>(); }

bool Craftable::HasGroup(Ref<GroupData> group) const {
  const Ref<CraftData> row = GetData();
  // A missing row does not end the search, since the groups of the Selectable still count.
  return (row && row->HasGroup(group)) || (cselect && cselect->HasGroup(group));
}

bool Craftable::IsDead() const { return cdestruct && cdestruct->IsDead(); }

// A missing sibling counts in favour: without a Destructible it is never dead, and without a
// Buildable it is never still being placed.
bool Craftable::IsBuilt() const { return !IsDead() && !(cbuildable && cbuildable->IsBuilding()); }

void Craftable::Destroy() {
  // The order decides for an object with several of these. A Destructible comes first because its
  // Kill leaves the loot and then destroys the Selectable itself; starting with the Selectable
  // would bypass the loot. With none of the three, nothing happens.
  if (const auto destruct = GetComponent<Destructible>()) {
    destruct->Kill();
  } else if (const auto item = GetComponent<Item>()) {
    item->DestroyItem();
  } else if (cselect) {
    cselect->Destroy();
  }
}

void Craftable::BindToRecord(const std::string& uid) {
  was_spawned = true;
  unique_id->SetUID(uid);
}

void Craftable::CountKill() const {
  const Ref<CraftData> row = GetData();
  if (!row) return;
  // The kill goes to all players, whoever caused it.
  for (const Ref<PlayerCharacter> player : PlayerCharacter::GetAll()) player->SaveData()->AddKillCount(row->id, 1);
}

void Craftable::MarkRemovedIfPlaced() const {
  if (!was_spawned) PlayerData::Get()->RemoveObject(GetUID());
}

Ref<SceneObject> Craftable::Create(Ref<CraftData> data, Vec3 pos) {
  // A row that is none of the four kinds ends in null, so callers have to test the result.
  if (const auto row = data.As<ItemData>()) return Item::Create(row, pos, 1)->Owner();
  if (const auto row = data.As<PlantData>()) return Plant::Create(row, pos, kAuthoredStage)->Owner();
  if (const auto row = data.As<ConstructionData>()) return Construction::Create(row, pos)->Owner();
  if (const auto row = data.As<CharacterData>()) return Character::Create(row, pos)->Owner();
  return nullptr;
}

std::vector<Ref<SceneObject>> Craftable::GetAllObjectsOf(Ref<CraftData> data) {
  std::vector<Ref<SceneObject>> objects;
  // Generic because the lists hold different component types; only their owners go into the
  // result.
  const auto collect = [&objects](const auto& found) {
    for (const auto component : found) objects.push_back(component->Owner());
  };
  if (const auto row = data.As<ItemData>()) collect(Item::GetAllOf(row));
  if (const auto row = data.As<PlantData>()) collect(Plant::GetAllOf(row));
  if (const auto row = data.As<ConstructionData>()) collect(Construction::GetAllOf(row));
  if (const auto row = data.As<CharacterData>()) collect(Character::GetAllOf(row));
  return objects;
}

int Craftable::CountSceneObjects(Ref<CraftData> data) { return SObject::CountSceneObjects(data); }

int Craftable::CountSceneObjects(Ref<CraftData> data, Vec3 pos, float range) {
  if (const auto row = data.As<ItemData>()) return Item::CountInRange(row, pos, range);
  if (const auto row = data.As<PlantData>()) return Plant::CountInRange(row, pos, range);
  if (const auto row = data.As<ConstructionData>()) return Construction::CountInRange(row, pos, range);
  if (const auto row = data.As<CharacterData>()) return Character::CountInRange(row, pos, range);
  return 0;
}

int Craftable::CountObjectInRadius(Ref<CraftData> data, Vec3 pos, float radius) {
  return CountSceneObjects(data, pos, radius);
}

}  // namespace Thornvale
