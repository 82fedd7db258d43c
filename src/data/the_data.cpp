/*
 * Prepares a survival scene when its `TheData` is created. It records the instance, loads the
 * tables from one folder and then instantiates the interface, the audio and the action selector
 * where the scene has none. The tables come first, so that the new services find them filled.
 */
#include "data/the_data.h"

#include "data/assets/character_data.h"
#include "data/assets/construction_data.h"
#include "data/assets/level_data.h"
#include "data/assets/plant_data.h"
#include "data/assets/spawn_data.h"
#include "data/items/item_data.h"
#include "data/settings/asset_data.h"
#include "data/settings/game_data.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"
#include "survival/game/the_game.h"
#include "survival_ui/menus/action_selector.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr int kBeforeTheWorld = -1;  // World objects read the tables as they are created.

template <class T>
void CreateIfMissing(Ref<SceneObject> prefab) {
  // Inactive objects count as present, so a service that the scene keeps switched off gets no
  // second copy. An unset prefab is skipped.
  if (prefab && !Scene::Find<T>(Inactive::kInclude)) Instantiate(prefab);
}

}  // namespace

ENGINE_REGISTER(TheData);

void TheData::Describe(Type<TheData>& type) {
  type.Order(kBeforeTheWorld);
  type.Field("data", &TheData::data).Required();
  type.Field("assets", &TheData::assets).Required();
  type.Field("load_folder", &TheData::load_folder);
}

Ref<TheData> TheData::Get() {
  // Serves callers that come before `OnCreated`, and searches again once the old instance is gone.
  if (!_instance) _instance = Scene::Find<TheData>();
  return _instance;
}

void TheData::OnCreated() {
  _instance = this;
  LoadTables(load_folder);
  CreateIfMissing<TheUI>(TheGame::IsMobile() ? assets->ui_canvas_mobile : assets->ui_canvas);
  CreateIfMissing<TheAudio>(assets->audio_manager);
  CreateIfMissing<ActionSelector>(assets->action_selector);
}

void TheData::LoadTables(const std::string& folder) {
  CraftData::Load(folder);
  ItemData::Load(folder);
  ConstructionData::Load(folder);
  PlantData::Load(folder);
  CharacterData::Load(folder);
  SpawnData::Load(folder);
  LevelData::Load(folder);
}

}  // namespace Thornvale
