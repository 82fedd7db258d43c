/*
 * Keeps a list of live stations, finds the one that serves a position, and brings up the crafting
 * panel when a station is used. Stations join the list on creation and leave it on destruction, so
 * a lookup sees just those that exist.
 */
#include "world/stations/craft_station.h"

#include "data/items/group_data.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival_ui/crafting/craft_panel.h"
#include "world/objects/buildable.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kSearchRange = 99;

}  // namespace

ENGINE_REGISTER(CraftStation);

void CraftStation::Describe(Type<CraftStation>& type) {
  type.Field("craft_groups", &CraftStation::craft_groups);
  type.Field("range", &CraftStation::range);
}

void CraftStation::OnCreated() {
  station_list.Add(this);
  buildable = GetComponent<Buildable>();
  GetComponent<Selectable>()->onUse.Add(this, &CraftStation::OnUse);
}

void CraftStation::OnDestroyed() { station_list.Remove(this); }

void CraftStation::OnUse(Ref<PlayerCharacter> character) {
  const Ref<CraftPanel> panel = CraftPanel::Get(character->player_id);
  if (!panel) return;
  panel->RefreshCategories();
  if (!panel->IsVisible()) panel->Show(false);
}

Ref<CraftStation> CraftStation::GetNearestInRange(Vec3 pos) {
  // A station without a `Buildable` counts as finished. Each candidate is held to its own range,
  // so one 4 away with range 3 is passed over for one 6 away with range 8.
  return station_list.Nearest(pos, kSearchRange, [pos](Ref<CraftStation> station) {
    const bool is_ghost = station->buildable && station->buildable->IsBuilding();
    return !is_ghost && Distance(station->Position(), pos) < station->range;
  });
}

}  // namespace Thornvale
