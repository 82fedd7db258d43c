/*
 * Each frame it copies the value and maximum of one attribute, rounded to whole numbers, from the
 * player of the HUD above it into the gauge on the same object.
 */
#include "survival_ui/hud/attribute_bar.h"

#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival_ui/hud/progress_bar.h"
#include "survival_ui/kit/player_panel.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(AttributeBar);

void AttributeBar::Describe(Type<AttributeBar>& type) { type.Field("attribute", &AttributeBar::attribute); }

void AttributeBar::OnCreated() {
  parent_ui = HudAbove(*this);
  bar = GetComponent<ProgressBar>();
}

void AttributeBar::OnFrame() {
  const Ref<PlayerCharacter> player = PlayerOf(parent_ui);
  // Without a player the gauge keeps its last reading.
  if (!player) return;
  bar->SetMax(RoundToInt(player->Attributes()->GetAttributeMax(attribute)));
  bar->SetValue(RoundToInt(player->Attributes()->GetAttributeValue(attribute)));
}

}  // namespace Thornvale
