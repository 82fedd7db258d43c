/*
 * Follows one pointer and turns its position and buttons into calls on the listeners of scene
 * objects. `MoveTo` stores the position and the element under the pointer, which `Press` and
 * `Release` then read, so it comes first in a frame. Each held button has a `Hold` that remembers
 * which objects took its press and its drag, so later events reach them even when the pointer is
 * elsewhere. Events go out through `Send`, which passes over inactive objects and disabled
 * components.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/scene/component.h"

namespace engine::ui {
namespace {

/// How far a pointer may stray before a press becomes a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.014F;

template <typename Listener>
std::vector<Ref<Listener>> ListenersOn(const Ref<SceneObject>& object) {
  if (!object || !object->IsActive()) return {};
  std::vector<Ref<Listener>> listeners = object->GetComponents<Listener>();
  std::erase_if(listeners,
                [](const Ref<Listener>& listener) { return !dynamic_cast<Component&>(*listener).IsEnabled(); });
  return listeners;
}

// The listeners are gathered before the first handler runs, so a component that a handler adds
// does not hear this event.
template <typename Listener>
void Send(const Ref<SceneObject>& object, void (Listener::*handler)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<Listener>& listener : ListenersOn<Listener>(object)) {
    // The listener classes do not derive from `Component`, so the cast crosses over to the
    // component that implements them.
    if (listener) Guarded(dynamic_cast<Component&>(*listener), [&] { (*listener.*handler)(event); });
  }
}

template <typename Listener>
bool AnyListener(const Ref<SceneObject>& object, bool (Listener::*question)() const) {
  return std::ranges::any_of(ListenersOn<Listener>(object),
                             [&](const auto& listener) { return (*listener.*question)(); });
}

/// The first object from `object` upwards that has a listener willing to take the event.
template <typename Listener>
Ref<SceneObject> Nearest(Ref<SceneObject> object, bool (Listener::*takes)() const) {
  while (object && !AnyListener(object, takes)) object = object->Parent();
  return object;
}

bool Has(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
  return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

PointerEvent Pointer::EventOf(const Hold& hold) const {
  PointerEvent held = event_;
  held.button = hold.button;
  held.press_position = hold.start;
  return held;
}

void Pointer::MoveTo(Vec2 position, const Ref<SceneObject>& over) {
  event_.delta = holds_.empty() ? Vec2(0) : position - event_.position;
  event_.position = position;
  on_interface_ = over || std::ranges::any_of(holds_, &Hold::began_on_element);
  Hover(over);
  if (event_.delta == Vec2(0)) return;
  for (Hold& hold : holds_) Drag(hold);
}

void Pointer::Hover(const Ref<SceneObject>& over) {
  event_.over = over;
  std::vector<Ref<SceneObject>> chain;
  for (Ref<SceneObject> object = over; object; object = object->Parent()) chain.push_back(object);
  // `hovered_` is replaced before any event goes out. When the pointer moves from one child of a
  // panel to its sibling, the first is left and the second entered; the panel is in both chains
  // and hears nothing.
  const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, chain);
  for (const Ref<SceneObject>& object : before) {
    if (!Has(chain, object)) Send(object, &HoverListener::OnPointerExit, event_);
  }
  for (const Ref<SceneObject>& object : chain) {
    if (!Has(before, object)) Send(object, &HoverListener::OnPointerEnter, event_);
  }
}

void Pointer::Drag(Hold& hold) {
  if (!hold.dragged) return;
  if (!hold.dragging) {
    // On a screen 1000 pixels high, the drag begins 14 pixels from the press.
    const bool far_enough = glm::distance(event_.position, hold.start) >= kDragThreshold * Screen::Size().y;
    if (!far_enough && !AnyListener(hold.dragged, &DragListener::DragsAtOnce)) return;
    hold.dragging = true;
    // Emptying `pressed` keeps `Release` from sending a second up or a click. An object that takes
    // both the press and the drag keeps its press, so it can still be clicked after dragging.
    if (hold.pressed != hold.dragged) Send(std::exchange(hold.pressed, {}), &PressListener::OnPointerUp, EventOf(hold));
    Send(hold.dragged, &DragListener::OnBeginDrag, EventOf(hold));
  }
  Send(hold.dragged, &DragListener::OnDrag, EventOf(hold));
}

void Pointer::Press(PointerButton button) {
  // Ends a hold that is still open for this button, so that two holds do not share one.
  Release(button);
  holds_.push_back({.button = button,
                    .start = event_.position,
                    .began_on_element = static_cast<bool>(event_.over),
                    .pressed = Nearest(event_.over, &PressListener::TakesPresses),
                    .dragged = Nearest(event_.over, &DragListener::TakesDrags)});
  Send(holds_.back().pressed, &PressListener::OnPointerDown, EventOf(holds_.back()));
}

void Pointer::Release(PointerButton button) {
  const auto found = std::ranges::find(holds_, button, &Hold::button);
  if (found == holds_.end()) return;
  // Copied and erased before the events go out, so that a handler finds the button already
  // released.
  const Hold hold = *found;
  holds_.erase(found);

  const bool clicked = Nearest(event_.over, &PressListener::TakesPresses) == hold.pressed;
  Send(hold.pressed, &PressListener::OnPointerUp, EventOf(hold));
  if (clicked) Send(hold.pressed, &PressListener::OnPointerClick, EventOf(hold));
  if (hold.dragging) Send(hold.dragged, &DragListener::OnEndDrag, EventOf(hold));
}

void Pointer::Turn(float notches) {
  PointerEvent turned = event_;
  turned.wheel = notches;
  const auto listens = [](const Ref<SceneObject>& object) { return !ListenersOn<WheelListener>(object).empty(); };
  const auto nearest = std::ranges::find_if(hovered_, listens);
  if (nearest != hovered_.end()) Send(*nearest, &WheelListener::OnWheel, turned);
}

void Pointer::Withdraw() {
  // Cleared first: `Release` then finds no object under the pointer to match the pressed one, and
  // sends no click.
  event_.over = {};
  while (!holds_.empty()) Release(holds_.back().button);
  Hover({});
}

}  // namespace engine::ui
