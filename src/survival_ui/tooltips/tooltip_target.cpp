/*
 * Opens the shared tooltip for a hovered Selectable when the mouse is no longer moving. It only
 * opens it: the panel, given the target, watches the hover and the mouse itself and closes on its
 * own.
 */
#include "survival_ui/tooltips/tooltip_target.h"

#include "engine/prelude.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival_ui/tooltips/tooltip_panel.h"
#include "world/objects/craftable.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kRestSeconds = 0.25f;

}  // namespace

ENGINE_REGISTER(TooltipTarget);

void TooltipTarget::Describe(Type<TooltipTarget>& described) {
  described.Base<TooltipSource>();
  described.Field("text", &TooltipTarget::text);
}

void TooltipTarget::OnCreated() { select = GetComponent<Selectable>(); }

void TooltipTarget::OnFrame() {
  if (!AreTooltipsInUse() || !select || !select->IsHovered()) return;
  // The panel is filled once per rest, not every frame: while it still has this target there is
  // nothing to do.
  if (PlayerControlsMouse::Get()->IsMovingMouse(kRestSeconds) || TooltipPanel::Get()->GetTarget() == select) return;

  const Ref<Craftable> thing = type == TooltipTargetType::Automatic ? GetComponent<Craftable>() : nullptr;
  if (thing && thing->GetData()) {
    SetTooltip(select, thing->GetData());
  } else {
    // Reached for Custom, and also for Automatic when there is no Craftable or it has no data.
    SetTooltip(select, title, text, icon);
  }
}

}  // namespace Thornvale
