/*
 * Keeps one shared table of the constructions that can be built, filled by Load and searched by
 * Get. Lookups before Load find nothing.
 */
#include "data/assets/construction_data.h"

#include "data/items/item_data.h"
#include "engine/content/content.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ConstructionData);

void ConstructionData::Describe(Type<ConstructionData>& type) {
  type.Base<CraftData>();
  type.Field("construction_prefab", &ConstructionData::construction_prefab);
  type.Field("take_item_data", &ConstructionData::take_item_data);
  type.Field("durability_type", &ConstructionData::durability_type);
  type.Field("durability", &ConstructionData::durability);
}

// The asset's name replaces even an authored id, so it is the key that Get expects, and renaming
// the asset changes that key.
void ConstructionData::OnLoaded() { id = GetName(); }

void ConstructionData::Load(const std::string& folder) {
  construction_data = Content::LoadAll<ConstructionData>(folder);
}

Ref<ConstructionData> ConstructionData::Get(const std::string& id) { return FindById(construction_data, id); }

}  // namespace Thornvale
