/*
 * Listens for use of the object beside it and opens the shared mixing panel for that player and
 * pot. The listener is attached on the first frame.
 */
#include "world/stations/mixing_pot.h"

#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "survival_ui/items/mixing_panel.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(MixingPot);

void MixingPot::Describe(Type<MixingPot>& type) {
  type.Field("recipes", &MixingPot::recipes);
  type.Field("max_items", &MixingPot::max_items);
  type.Field("clear_on_mix", &MixingPot::clear_on_mix);
}

void MixingPot::OnFirstFrame() {
  select = GetComponent<Selectable>();
  select->onUse.Add(this, &MixingPot::OnUse);
}

void MixingPot::OnUse(Ref<PlayerCharacter> player) {
  // The panel is given this uid to work with, so a pot without one logs an error and opens
  // nothing.
  if (!select->HasUID()) return Log::Error("You must generate the UID to use the mixing pot feature.");
  MixingPanel::Get()->ShowMixing(player, this, select->GetUID());
}

}  // namespace Thornvale
