/*
 * Joins the canvases to input and drawing. Each frame's pointers are matched with the topmost
 * element under them and told to move, press, release or withdraw; painting walks the same element
 * list in the opposite direction to the ray test. The mouse and the fingers keep their pointers in
 * file-level state between frames, so HasPointer and HasFinger answer from the last dispatch.
 */
#include "engine/ui/interface.h"

#include <algorithm>
#include <map>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
namespace {

/// Below half a step of a byte, nothing shows.
constexpr float kLeastOpacity = 0.002F;

constexpr std::pair<PointerButton, Key> kMouseButtons[] = {{PointerButton::kLeft, Key::MouseLeft},
                                                           {PointerButton::kRight, Key::MouseRight},
                                                           {PointerButton::kMiddle, Key::MouseMiddle}};

Pointer mouse(PointerEvent::kMouse);
std::map<int, Pointer> fingers;
/// Where a finger left the mouse's position. Nothing hovers there until the mouse itself stirs.
std::optional<Vec2> left_by_finger;

Ref<SceneObject> TopmostAt(Vec2 screen_point) {
  const std::vector<Hit> hits = Interface::Raycast(screen_point);
  return hits.empty() ? Ref<SceneObject>() : hits.front().object;
}

void DispatchFingers() {
  for (auto entry = fingers.begin(); entry != fingers.end();) {
    // A finger that has vanished from the touches is withdrawn before its entry goes, whether or
    // not its end was reported.
    const bool listed = std::ranges::count(Input::Touches(), entry->first, &Touch::finger) > 0;
    if (!listed) entry->second.Withdraw();
    entry = listed ? std::next(entry) : fingers.erase(entry);
  }
  for (const Touch& touch : Input::Touches()) {
    Pointer& finger = fingers.try_emplace(touch.finger, touch.finger).first->second;
    // Moving comes before pressing, so that a new finger presses the element under it.
    finger.MoveTo(touch.position, TopmostAt(touch.position));
    if (touch.phase == TouchPhase::Began) finger.Press(PointerButton::kLeft);
    if (touch.phase == TouchPhase::Ended) {
      finger.Release(PointerButton::kLeft);
      // The entry stays in the map until the touch is no longer listed, so HasFinger can still
      // find it in this frame.
      finger.Withdraw();
    }
  }
}

bool MouseIsAway() {
  const auto went_down = [](const auto& button) { return Input::KeyDown(button.second); };
  if (!Input::Touches().empty()) {
    // Recorded anew while a finger is down. Afterwards the mouse stays away until its position
    // differs from this one or one of its buttons goes down.
    left_by_finger = Input::MousePosition();
  } else if (left_by_finger != Input::MousePosition() || std::ranges::any_of(kMouseButtons, went_down)) {
    left_by_finger.reset();
  }
  return left_by_finger || Screen::CursorLocked();
}

void DispatchMouse() {
  if (MouseIsAway()) {
    mouse.Withdraw();
    // A fresh pointer starts without any state from before the mouse went away.
    mouse = Pointer(PointerEvent::kMouse);
    return;
  }
  mouse.MoveTo(Input::MousePosition(), TopmostAt(Input::MousePosition()));
  for (const auto& [button, key] : kMouseButtons) {
    // A button that went down and is already up again gets both calls, in this order, so a quick
    // click is not lost.
    if (Input::KeyDown(key)) mouse.Press(button);
    if (!Input::KeyHeld(key)) mouse.Release(button);
  }
  if (Input::Wheel() != 0) mouse.Turn(Input::Wheel());
}

}  // namespace

std::vector<Hit> Interface::Raycast(Vec2 screen_point) {
  std::vector<Hit> hits;
  for (const Element& element : CollectElements()) {
    if (!element.graphic->takes_pointer || !element.group.blocks_pointer) continue;
    // The clip is in pixels and the area in the element's own space, so the point is tested once
    // in each. Opacity is not looked at.
    if (!element.clip.Contains(screen_point)) continue;
    const std::optional<Vec2> local = element.projection.ToLocal(screen_point);
    if (!local || !element.area.Contains(*local)) continue;
    hits.push_back({element.graphic->Owner(), element.in_world ? element.projection.Depth() : 0});
  }
  // The elements come in drawing order, the topmost last.
  std::ranges::reverse(hits);
  return hits;
}

bool Interface::HasPointer() {
  return Input::Touches().empty() ? mouse.IsOnInterface() : HasFinger(Input::Touches().front().finger);
}

bool Interface::HasFinger(int finger) {
  const auto found = fingers.find(finger);
  return found != fingers.end() && found->second.IsOnInterface();
}

void Interface::DispatchPointers() {
  // Every lookup collects the elements afresh, so the fingers meet whatever the mouse's handlers
  // have changed.
  DispatchMouse();
  DispatchFingers();
}

void Interface::LayOut() {
  for (const Ref<Canvas>& canvas : Canvas::All()) canvas->Refresh();
}

void Interface::Paint(TriangleList& overlay) {
  Atlas::BeginPicture();
  for (const Element& element : CollectElements()) {
    if (element.Opacity() < kLeastOpacity || !HasExtent(element.clip)) continue;
    Color tint = element.graphic->Tint();
    if (const Ref<Material> material = element.graphic->material) tint = tint * material->color;
    // The graphic's own colour is left out here, because Paint hands it to the painter separately
    // and it would count twice.
    tint.a *= element.group.alpha;
    // Each element has its own painter, so the cuts of one fill do not carry over to the next
    // element.
    Painter painter(overlay, element.projection, element.clip, tint);
    if (painter.PixelsPerUnit() > 0) element.graphic->Paint(painter, element.area);
  }
}

}  // namespace engine::ui
