/*
 * Turns fuel into a burning state and keeps the amount in the save. While fuel is left, an
 * unpaused frame burns some through AddFuel, which also decides `is_on` and writes the save.
 * ShowFire then brings the effects, the heat and the fire group in line with `is_on`. Creation
 * caches the components that these steps use, and the first frame settles the starting fuel.
 */
#include "world/stations/firepit.h"

#include "data/items/group_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"
#include "world/stations/heat_source.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(Firepit);

void Firepit::Describe(Type<Firepit>& type) {
  type.Field("fire_group", &Firepit::fire_group).Required();
  type.Field("fire_fx", &Firepit::fire_fx);
  type.Field("fuel_model", &Firepit::fuel_model);
  type.Field("start_fuel", &Firepit::start_fuel);
  type.Field("max_fuel", &Firepit::max_fuel);
  type.Field("fuel_per_hour", &Firepit::fuel_per_hour);
  type.Field("wood_add_fuel", &Firepit::wood_add_fuel);
}

void Firepit::OnCreated() {
  SavedComponent::OnCreated();
  firepit_list.Add(this);
  select = GetComponent<Selectable>();
  heat_source = GetComponent<HeatSource>();
  // Not at the first frame: a pit that is created finished has been built by then.
  GetComponent<Buildable>()->onBuild.Add(this, &Firepit::OnBuild);
  SetShown(fire_fx, false);
  SetShown(fuel_model, false);
}

void Firepit::OnDestroyed() { firepit_list.Remove(this); }

void Firepit::OnFirstFrame() {
  select->RemoveGroup(fire_group);
  const auto construction = GetComponent<Construction>();
  if (!construction->was_spawned && construction->IsBuilt()) fuel = start_fuel;
  const auto save = PlayerData::Get();
  // Read last, so that a saved amount wins over `start_fuel`. That holds for a saved 0 too: a pit
  // that burnt out stays out after a load.
  if (save->HasCustomFloat(GetFireUID())) fuel = save->GetCustomFloat(GetFireUID());
}

// Sets the amount alone; `is_on` and the save follow with AddFuel on the next unpaused frame.
void Firepit::OnBuild() { fuel = start_fuel; }

void Firepit::OnFrame() {
  if (IsGamePaused()) return;
  // With 10 fuel at 1 per hour this goes on for 10 game hours. The last step may end a little
  // below 0, and the test then stops both the burning and the saving.
  if (fuel > 0) AddFuel(-GameHoursThisFrame() * fuel_per_hour);
  ShowFire();
}

void Firepit::AddFuel(float value) {
  fuel += value;
  is_on = fuel > 0;
  PlayerData::Get()->SetCustomFloat(GetFireUID(), fuel);
}

void Firepit::ShowFire() {
  SetShown(fire_fx, is_on);
  SetShown(fuel_model, is_on);
  if (heat_source) heat_source->SetEnabled(is_on);
  if (is_on) {
    select->AddGroup(fire_group);
  } else {
    select->RemoveGroup(fire_group);
  }
}

}  // namespace Thornvale
