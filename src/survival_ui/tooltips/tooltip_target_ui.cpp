/*
 * Times how long the pointer has been over an interface element and, past the delay, fills the
 * shared tooltip. It passes no target, so it has to do this every frame to keep the panel open;
 * when the hover ends it just stops, and the panel hides itself.
 */
#include "survival_ui/tooltips/tooltip_target_ui.h"

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "survival_ui/items/item_slot.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(TooltipTargetUI);

void TooltipTargetUI::Describe(Type<TooltipTargetUI>& described) {
  described.Base<TooltipSource>();
  described.Field("desc", &TooltipTargetUI::desc);
  described.Field("delay", &TooltipTargetUI::delay);
}

Ref<ui::Rect> TooltipTargetUI::GetRect() const { return ui::Rect::Of(*canvas->Owner()); }

void TooltipTargetUI::OnCreated() {
  slot = GetComponent<ItemSlot>();
  canvas = GetComponentInParent<ui::Canvas>();
}

void TooltipTargetUI::OnFrame() {
  if (!hover || !AreTooltipsInUse()) return;
  timer += Time::Delta();
  if (timer <= delay) return;
  if (type == TooltipTargetType::Custom) {
    SetTooltip(nullptr, title, desc, icon);
  } else if (slot) {
    // An Automatic source without a slot shows nothing.
    SetTooltip(nullptr, slot->GetCraftable());
  }
}

void TooltipTargetUI::SetHover(bool hovered) {
  hover = hovered;
  // Reset on entering and on leaving, so every hover waits the full delay.
  timer = 0;
}

}  // namespace Thornvale
