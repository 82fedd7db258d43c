// Conversions between the screen, the canvas and the world, and ray tests against the interface.

#include <algorithm>

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "survival/camera/the_camera.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

Vec2 TheUI::ScreenPointToCanvasPos(Vec2 pos) const { return ScreenPointToCanvasPos(pos, rect); }

Vec2 TheUI::ScreenPointToCanvasPos(Vec2 pos, Ref<ui::Rect> localRect) const { return localRect->ScreenToLocal(pos); }

// Goes through the survival camera, so there must be one. The conversion to Vec2 drops the depth:
// the result doesn't tell how far away the point is.
Vec2 TheUI::WorldToScreenPos(Vec3 world) const { return Vec2(TheCamera::GetCamera()->WorldToScreenPoint(world)); }

Vec2 TheUI::WorldToCanvasPos(Vec3 world) const { return ScreenPointToCanvasPos(WorldToScreenPos(world)); }

Vec2 TheUI::GetCanvasSize() const { return rect->Size(); }

std::vector<ui::Hit> TheUI::RaycastAllUI(Vec2 mouse_pos) { return ui::Interface::Raycast(mouse_pos); }

Ref<SceneObject> TheUI::RaycastUI(Vec2 mouse_pos) {
  const std::vector<ui::Hit> hits = RaycastAllUI(mouse_pos);
  // The test for an empty list has to come first, because the minimum of an empty range is
  // undefined. Where distances tie, the first hit wins: of 5, 2 and 2 it is the second in the
  // list.
  return hits.empty() ? nullptr : std::ranges::min(hits, {}, &ui::Hit::distance).object;
}

bool TheUI::IsMouseOverUI(Vec2 mouse_pos) { return !RaycastAllUI(mouse_pos).empty(); }

}  // namespace Thornvale
