/*
 * Keeps one shared table of spawnable kinds, which Load replaces as a whole. Get returns the first
 * row with the id, or nothing before loading.
 */
#include "data/assets/spawn_data.h"

#include "engine/content/content.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(SpawnData);

void SpawnData::Describe(Type<SpawnData>& type) {
  type.Base<IdData>();
  type.Field("prefab", &SpawnData::prefab);
}

void SpawnData::Load(const std::string& folder) { spawn_data = Content::LoadAll<SpawnData>(folder); }

Ref<SpawnData> SpawnData::Get(const std::string& id) { return FindById(spawn_data, id); }

}  // namespace Thornvale
