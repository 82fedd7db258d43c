/*
 * Measures whether the parts of the screen that take presses are large enough for a finger.
 * TouchTargets walks the rects under each scene root and drops those that take no presses, are
 * faded out, have no extent, or are covered at their middle. ExpectTouchSized turns what is left
 * into test expectations and a printed list. The result describes the moment of the call, so the
 * interface must already be in the state under test.
 */
#include "kit/touch_targets.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/projection.h"
#include "engine/ui/rect.h"

using namespace engine;

namespace support {

namespace {

constexpr float kShown = 0.05F;  ///< Alpha below which a finger would not find it.

// One enabled component that listens and accepts presses at the moment is enough.
bool TakesPresses(const SceneObject& object) {
  for (const Ref<Component> component : object.GetComponents<Component>()) {
    const auto* listener = dynamic_cast<const ui::PressListener*>(component.Get());
    if (listener && component->IsEnabled() && listener->TakesPresses()) return true;
  }
  return false;
}

/// The object that a press at the point would reach.
Ref<SceneObject> PressedAt(Vec2 point) {
  // The front hit is often a label or icon inside a button, so the search climbs from it to the
  // first ancestor that takes presses. Hits further back are ignored: a panel in front with no
  // such ancestor yields null, and a button beneath it counts as covered.
  const std::vector<ui::Hit> hits = ui::Interface::Raycast(point);
  if (hits.empty()) return nullptr;
  for (Ref<SceneObject> object = hits.front().object; object; object = object->Parent()) {
    if (TakesPresses(*object)) return object;
  }
  return nullptr;
}

}  // namespace

std::vector<TouchTarget> TouchTargets() {
  std::vector<TouchTarget> targets;
  for (const Ref<SceneObject> root : Scene::Roots()) {
    for (const Ref<ui::Rect> rect : root->GetComponentsInChildren<ui::Rect>()) {
      SceneObject& object = *rect->Owner();
      if (!TakesPresses(object) || ui::GroupState::Of(object).alpha < kShown) continue;
      const ui::Area area = rect->ScreenArea();
      if (!ui::HasExtent(area) || PressedAt(area.Center()) != rect->Owner()) continue;
      const Ref<ui::Canvas> canvas = ui::Canvas::RootOf(object);
      // Screen size over scale factor gives layout units: 120 pixels at a factor of 2 are 60
      // units. Without a root canvas the pixels stand as they are.
      const float scale = canvas ? canvas->ScaleFactor() : 1;
      targets.push_back({object.Path(), area.Size() / scale});
    }
  }
  return targets;
}

void ExpectTouchSized(const std::string& moment, float least) {
  std::string list;
  for (const TouchTarget& target : TouchTargets()) {
    list += fmt::format("  {:>5.0f} x {:<5.0f} {}\n", target.size.x, target.size.y, target.path);
    // Half a unit of slack lets 59.5 pass for 60, which is also how the list prints it. EXPECT
    // does not end the loop, so one small target does not hide the next.
    EXPECT_GE(std::min(target.size.x, target.size.y), least - 0.5F) << moment << ": " << target.path;
  }
  if (!list.empty()) std::cout << moment << ":\n" << list;
}

}  // namespace support
