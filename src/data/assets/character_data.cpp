/*
 * Keeps one shared table of creature kinds, which Load replaces as a whole and Get searches by id.
 * Until Load has run, the table is empty and Get finds nothing.
 */
#include "data/assets/character_data.h"

#include "data/items/item_data.h"
#include "engine/content/content.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(CharacterData);

void CharacterData::Describe(Type<CharacterData>& type) {
  type.Base<CraftData>();
  type.Field("character_prefab", &CharacterData::character_prefab);
  type.Field("take_item_data", &CharacterData::take_item_data);
}

void CharacterData::Load(const std::string& folder) { character_data = Content::LoadAll<CharacterData>(folder); }

// If two rows share an id, the earlier one in the table is returned.
Ref<CharacterData> CharacterData::Get(const std::string& id) { return FindById(character_data, id); }

}  // namespace Thornvale
