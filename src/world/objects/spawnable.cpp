/*
 * Creates world objects from rows of spawn data and rebuilds them from the save. `Create` first
 * adds a record to the player's save, while `Spawn` looks one up. Both then build the object
 * through `FromRecord`, so that a new object and a restored one get their place, size and uid in
 * the same way.
 */
#include "world/objects/spawnable.h"

#include "data/assets/spawn_data.h"
#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "engine/prelude.h"
#include "survival/game/scene_nav.h"

using namespace engine;

namespace Thornvale {

namespace {

Ref<SceneObject> FromRecord(const SpawnData& row, const SpawnedData& record, Ref<SceneObject> parent) {
  const Ref<SceneObject> object = Instantiate(row.prefab, record.pos, record.rot, parent);
  // Multiplies the template's own scale: 2 with a recorded 1.5 gives 3.
  object->SetLocalScale(object->LocalScale() * record.scale);
  if (const auto id = object->GetComponent<UniqueID>()) id->SetUID(record.uid);
  return object;
}

}  // namespace

ENGINE_REGISTER(Spawnable);

void Spawnable::Describe(Type<Spawnable>& type) { type.Field("data", &Spawnable::data); }

Ref<SceneObject> Spawnable::Create(Ref<SpawnData> row, Vec3 pos) { return Create(row, pos, Euler(0, 180, 0), 1); }

Ref<SceneObject> Spawnable::Create(Ref<SpawnData> row, Vec3 pos, Quat rot, float scale) {
  const auto record = PlayerData::Get()->AddSpawnedObject(row->id, SceneNav::GetCurrentScene(), pos, rot, scale);
  return FromRecord(*row, *record, nullptr);
}

Ref<SceneObject> Spawnable::Spawn(const std::string& uid, Ref<SceneObject> parent) {
  const auto record = PlayerData::Get()->GetSpawnedObject(uid);
  // A record of another scene is left in the save as it is.
  if (!record || record->scene != SceneNav::GetCurrentScene()) return nullptr;
  const Ref<SpawnData> row = SpawnData::Get(record->id);
  return row ? FromRecord(*row, *record, parent) : nullptr;
}

}  // namespace Thornvale
