/*
 * Holds what both kinds of tooltip target need: the authored fields, the test whether tooltips
 * apply, and the handing over to the shared panel. AreTooltipsInUse must have returned true before
 * SetTooltip is called, since SetTooltip uses the panel without testing for it.
 */
#include "survival_ui/tooltips/tooltip_source.h"

#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "survival/game/the_game.h"
#include "survival_ui/tooltips/tooltip_panel.h"

using namespace engine;

namespace Thornvale {

void TooltipSource::Describe(Type<TooltipSource>& described) {
  described.Field("type", &TooltipSource::type);
  described.Field("title", &TooltipSource::title);
  described.Field("icon", &TooltipSource::icon);
  described.Field("text_size", &TooltipSource::text_size);
  described.Field("width", &TooltipSource::width);
  described.Field("height", &TooltipSource::height);
}

bool TooltipSource::AreTooltipsInUse() { return TooltipPanel::Get() && !TheGame::IsMobile(); }

void TooltipSource::SetTooltip(Ref<Selectable> target, Ref<CraftData> data) const {
  TooltipPanel::Get()->Set(target, data);
  // Set leaves the size alone, so each source applies its own; otherwise the box would keep the
  // size of the source before it.
  TooltipPanel::Get()->SetSize(width, height, text_size);
}

void TooltipSource::SetTooltip(Ref<Selectable> target, const std::string& heading, const std::string& words,
                               Ref<ui::Sprite> picture) const {
  TooltipPanel::Get()->Set(target, heading, words, picture);
  TooltipPanel::Get()->SetSize(width, height, text_size);
}

}  // namespace Thornvale
