#include "data/components/panel_point_move.h"

#include "engine/prelude.h"
#include "engine/ui/rect.h"

using namespace engine;

ENGINE_REGISTER(PanelPointMove);

void PanelPointMove::Describe(Type<PanelPointMove>& type) { type.Field("target", &PanelPointMove::target).Required(); }

// From where the finger went down: a drag begins only some way from there, and the panel must not lag by that much.
void PanelPointMove::OnBeginDrag(const ui::PointerEvent& event) {
  offset = InCanvasUnits(event.press_position) - target->AnchoredPosition();
}

// The panel stays on the screen with what stands out of it, such as its plaque: a window pulled past the edge would
// otherwise hide its close button and most of what it holds.
void PanelPointMove::OnDrag(const ui::PointerEvent& event) {
  target->SetAnchoredPosition(InCanvasUnits(event.position) - offset);
  target->KeepOnScreen(target->ScreenAreaWithChildren());
}

// In pixels, the panel would run ahead of the pointer wherever the canvas is scaled up.
Vec2 PanelPointMove::InCanvasUnits(Vec2 screen_point) const {
  return ui::Rect::Of(*target->Owner()->Parent())->ScreenToLocal(screen_point);
}
