/*
 * Runs a plant's life: growing, fruiting, watering, harvest and death. `OnFrame` advances the
 * clocks, and `SlowUpdate` saves progress and acts on it about twice a second. A stage is an
 * object of its own, so growing updates or adds a save record, spawns a successor from it and
 * destroys the old object. Progress and fruit are saved under keys made from the uid, which
 * therefore has to be bound before the first frame reads them.
 */
#include "world/plants/plant.h"

#include "data/assets/plant_data.h"
#include "data/assets/weather_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "survival/game/scene_nav.h"
#include "survival/game/the_audio.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_inventory.h"
#include "world/objects/buildable.h"
#include "world/objects/destructible.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr std::string_view kProgressTag = "progress";
constexpr std::string_view kFruitTag = "fruit";
constexpr float kSlowUpdateJitter = 0.1f;  // Seconds.
constexpr float kLeastGrowTime = 0.001f;   // A stage that takes no longer never ends.
constexpr float kLeastBoostTime = 0.01f;

}  // namespace

ENGINE_REGISTER(Plant);

void Plant::Describe(Type<Plant>& type) {
  type.Field("data", &Plant::data);
  type.Field("growth_stage", &Plant::growth_stage);
  type.Field("grow_time", &Plant::grow_time);
  type.Field("water_grow_boost", &Plant::water_grow_boost);
  type.Field("water_duration", &Plant::water_duration);
  type.Field("regrow_on_death", &Plant::regrow_on_death);
  type.Field("fruit", &Plant::fruit);
  type.Field("fruit_grow_time", &Plant::fruit_grow_time);
  type.Field("fruit_model", &Plant::fruit_model);
  type.Field("water_model", &Plant::water_model);
  type.Field("death_on_harvest", &Plant::death_on_harvest);
  type.Field("gather_fx", &Plant::gather_fx);
  type.Field("gather_audio", &Plant::gather_audio);
}

Ref<Plant> Plant::CreateBuildMode(Ref<PlantData> row, Vec3 pos, int stage) {
  const Ref<SceneObject> prefab = row->GetStagePrefab(stage);
  const auto plant = Instantiate(prefab, pos, prefab->Rotation())->GetComponent<Plant>();
  plant->data = row;
  plant->was_spawned = true;
  // A stage outside the row's list leaves the template's own `growth_stage`. With three stage
  // prefabs, 0 to 2 are taken over.
  if (stage >= 0 && stage < std::ssize(row->growth_stage_prefabs)) plant->growth_stage = stage;
  return plant;
}

Ref<Plant> Plant::Create(Ref<PlantData> row, Vec3 pos, int stage) {
  return Create(row, pos, row->GetStagePrefab(stage)->Rotation(), stage);
}

Ref<Plant> Plant::Create(Ref<PlantData> row, Vec3 pos, Quat rot, int stage) {
  const Ref<Plant> plant = CreateBuildMode(row, pos, stage);
  // Has to come before the build is finished, because `OnBuild` writes the current rotation into
  // the new record.
  plant->Owner()->SetRotation(rot);
  plant->GetBuildable()->FinishBuild();
  return plant;
}

Ref<Plant> Plant::Spawn(const std::string& uid, Ref<SceneObject> parent) {
  const auto record = PlayerData::Get()->GetSowedPlant(uid);
  if (!record || record->scene != SceneNav::GetCurrentScene()) return nullptr;
  const Ref<PlantData> row = PlantData::Get(record->plant_id);
  if (!row) return nullptr;

  const auto object = Instantiate(row->GetStagePrefab(record->growth_stage), record->pos, record->rot, parent);
  const auto plant = object->GetComponent<Plant>();
  plant->data = row;
  plant->growth_stage = record->growth_stage;
  // Takes over the existing record's uid, where a newly built plant gets a new record from
  // `OnBuild`.
  plant->BindToRecord(uid);
  return plant;
}

void Plant::OnCreated() {
  Registered::OnCreated();
  GetSelectable()->onDestroy.Add(this, &Plant::OnDeath);
  GetBuildable()->onBuild.Add(this, &Plant::OnBuild);
  // At least one stage, so that a row without stage prefabs counts as fully grown at stage 0.
  if (data) nb_stages = std::max(static_cast<int>(data->growth_stage_prefabs.size()), 1);
}

void Plant::OnFirstFrame() {
  Registered::OnFirstFrame();
  const auto save = PlayerData::Get();
  has_fruit = save->GetCustomInt(GetSubUID(kFruitTag)) > 0;
  growth_progress = fruit_progress = save->GetCustomFloat(GetSubUID(kProgressTag));
  SetShown(fruit_model, has_fruit);
  SetShown(water_model, HasWater());
}

void Plant::OnFrame() {
  // A plant that is still being placed neither ages nor dries.
  if (IsGamePaused() || !IsBuilt()) return;
  const float hours = GameHoursThisFrame();
  growth_progress += hours * boost_mult;
  fruit_progress += hours * boost_mult;
  // Water runs out in plain hours, while growth counts boosted ones: a boost of 1 and a duration
  // of 4 add about 8 hours of growth in 4.
  if (HasWater()) SetWatered(boost_timer - hours);
  if (IsSlowUpdateDue(update_timer, kSlowUpdateJitter)) SlowUpdate();
}

void Plant::SlowUpdate() {
  if (!IsFullyGrown() && grow_time > kLeastGrowTime) {
    SaveProgress(growth_progress);
    // Returns at once, since this object has been replaced and must not go on to fruit or rain.
    if (growth_progress > grow_time) return GrowPlant();
  }
  if (fruit && !has_fruit) {
    SaveProgress(fruit_progress);
    if (fruit_progress > fruit_grow_time) return GrowFruit();
  }
  const Ref<TheGame> game = TheGame::Get();
  // Rain waters only a dry plant, so it does not keep refilling the timer of a wet one.
  if (!HasWater() && game && game->IsWeather(WeatherEffect::Rain)) Water();
}

void Plant::SaveProgress(float hours) const { PlayerData::Get()->SetCustomFloat(GetSubUID(kProgressTag), hours); }

std::string Plant::AddRecord(int stage) const {
  return PlayerData::Get()->AddPlant(data->id, SceneNav::GetCurrentScene(), Position(), Rotation(), stage)->uid;
}

void Plant::OnBuild() {
  if (data) BindToRecord(AddRecord(growth_stage));
}

void Plant::GrowPlant() { GrowPlant(growth_stage + 1); }

void Plant::GrowPlant(int stage) {
  // A fully grown plant asks for stage `nb_stages` and stops here, as does one without a row.
  if (!data || stage < 0 || stage >= nb_stages) return;
  std::string uid = GetUID();
  // A plant with a record keeps it, and its uid, for the next stage. One without is marked as
  // removed and continues under the uid of a new record.
  if (SaveData()) {
    PlayerData::Get()->GrowPlant(uid, stage);
  } else {
    MarkRemovedIfPlaced();
    uid = AddRecord(stage);
  }
  growth_progress = 0;
  // The successor may have the same uid and reads this key on its first frame. Without the reset
  // it would start with the finished stage's hours.
  SaveProgress(0);

  // Leaves the list before the successor is spawned, so that the two are not listed together.
  plant_list.Remove(this);
  Spawn(uid);
  SetEnabled(false);  // What is left of this frame belongs to its successor.
  // The engine's own destroy, not `Selectable::Destroy`, which would raise `onDestroy` and have
  // `OnDeath` remove the record that the successor uses.
  engine::Destroy(Owner());
}

void Plant::GrowFruit() {
  if (fruit && !has_fruit) SetFruit(true);
}

void Plant::RemoveFruit() {
  if (has_fruit) SetFruit(false);
}

void Plant::SetFruit(bool ripe) {
  has_fruit = ripe;
  // Cleared on picking as well as on ripening, because the counter also runs while the fruit
  // hangs. The next fruit thus needs its full time.
  fruit_progress = 0;
  SaveProgress(0);
  PlayerData::Get()->SetCustomInt(GetSubUID(kFruitTag), ripe ? 1 : 0);
  SetShown(fruit_model, ripe);
}

void Plant::Water() {
  // Sets the time left and does not add to it: with 1 hour left and a duration of 4, the result is
  // 4, not 5. The multiplier comes second, because `SetWatered` may set it back to 1.
  SetWatered(water_duration);
  boost_mult = 1 + water_grow_boost;
}

void Plant::SetWatered(float hours) {
  boost_timer = hours;
  if (boost_timer <= kLeastBoostTime) boost_mult = 1;
  SetShown(water_model, HasWater());
}

void Plant::Harvest(Ref<PlayerCharacter> character) {
  if (!fruit || !has_fruit || !character->Inventory()->CanTakeItem(fruit, 1)) return;
  character->Inventory()->GainItem(fruit, 1, fruit_model ? fruit_model->Position() : Position(), fruit->m_弹药);
  // Must come before `Kill`: `OnDeath` drops a fruit if `has_fruit` is still set, which would give
  // a second one.
  RemoveFruit();
  if (death_on_harvest && GetDestructible()) Kill();
  TheAudio::SFX("plant", gather_audio);
  SpawnEffect(gather_fx, Position());
}

void Plant::Kill() { GetDestructible()->Kill(); }

void Plant::KillNoLoot() { GetDestructible()->KillNoLoot(); }

void Plant::OnDeath() {
  CountKill();
  PlayerData::Get()->RemovePlant(GetUID());
  MarkRemovedIfPlaced();
  // A plant that was cut back still has its fruit in the save, but its young stage has none to drop.
  if (has_fruit && fruit) Item::Create(fruit, Position(), 1);
  // The new plant starts at stage 0 with a record of its own, as the old one has been removed
  // above.
  if (data && regrow_on_death) Create(data, Position(), Rotation(), 0);
}

// Null when no record has this uid, which is how `GrowPlant` tells the two cases apart.
std::shared_ptr<SowedPlantData> Plant::SaveData() const { return PlayerData::Get()->GetSowedPlant(GetUID()); }

}  // namespace Thornvale
