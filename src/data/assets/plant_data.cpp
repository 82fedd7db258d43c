/*
 * Keeps one shared table of plant kinds, filled by Load and searched by Get, and picks the
 * template for a growth stage.
 */
#include "data/assets/plant_data.h"

#include "engine/content/content.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(PlantData);

void PlantData::Describe(Type<PlantData>& type) {
  type.Base<CraftData>();
  type.Field("plant_prefab", &PlantData::plant_prefab);
  type.Field("growth_stage_prefabs", &PlantData::growth_stage_prefabs);
}

Ref<SceneObject> PlantData::GetStagePrefab(int stage) const {
  // With three stage templates, stages 0 to 2 use them, while -1 and 3 both give plant_prefab.
  return stage >= 0 && stage < std::ssize(growth_stage_prefabs) ? growth_stage_prefabs[stage] : plant_prefab;
}

void PlantData::Load(const std::string& folder) { plant_data = Content::LoadAll<PlantData>(folder); }

Ref<PlantData> PlantData::Get(const std::string& id) { return FindById(plant_data, id); }

}  // namespace Thornvale
