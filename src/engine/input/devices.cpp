/*
 * Folds input events into the state that one frame sees. `TryApply` picks the `Apply` for the
 * event's type; when that answers false, the caller must keep the event and offer it again after
 * the next `BeginFrame`. The first finger also drives `pointer` and the left mouse button, while
 * `mouse_is_finger` turns the mouse into a finger that takes the same path.
 */
#include "engine/input/devices.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMouseFinger = 1000;  ///< Clear of the numbers that touch screens start from.

}  // namespace

void Devices::BeginFrame() {
  for (ButtonState& key : keys) key.BeginFrame();
  typed_keys.reset();
  mouse_delta = Vec2(0);
  wheel = 0;
  typed_text.clear();
  // An ended touch stays listed for the frame in which it ended. This must run before the phases
  // are reset below.
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches) touch = {touch.finger, touch.position, Vec2(0), TouchPhase::Still};
}

bool Devices::TryApply(const InputEvent& event) {
  return std::visit([this](const auto& specific) { return Apply(specific); }, event);
}

bool Devices::Apply(const KeyEvent& event) {
  // Accepted without effect, so that it does not block the events behind it.
  if (event.key == Key::None) return true;
  if (mouse_is_finger && event.key == Key::MouseLeft)
    return Apply(FingerEvent{kMouseFinger, mouse_position, event.down});
  return SetKey(event.key, event.down);
}

bool Devices::Apply(const MouseMoveEvent& event) {
  if (mouse_is_finger) {
    const Touch* touch = FindTouch(kMouseFinger);
    // Without a touch the mouse is up and only its position is noted. A refusal leaves before
    // that, so the event can be applied whole later.
    if (touch && !Apply(FingerEvent{kMouseFinger, event.position, touch->phase != TouchPhase::Ended})) return false;
  } else {
    if (State(Key::MouseLeft).ChangedThisFrame()) return false;  // A click is seen where it was made.
    pointer = event.position;
    mouse_delta += event.delta;
  }
  // Kept in both modes, because a press that acts as a finger is placed here.
  mouse_position = event.position;
  return true;
}

bool Devices::Apply(const WheelEvent& event) {
  wheel += event.notches;
  return true;
}

bool Devices::Apply(const FingerEvent& event) {
  Touch* touch = FindTouch(event.finger);
  // A lift of an unknown finger is accepted and ignored.
  if (!touch) return !event.down || PutDown(event);
  // `Began` must last a frame to be seen, and a finger that comes down again must wait until its
  // ended touch is removed.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

  // Needs the old position, so it comes before the assignment. Several moves in one frame add up.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  if (touch->delta != Vec2(0)) touch->phase = TouchPhase::Moved;
  if (!event.down) touch->phase = TouchPhase::Ended;
  if (first_finger == event.finger) {
    pointer = event.position;
    State(Key::MouseLeft).Set(event.down);
    if (!event.down) first_finger.reset();
  }
  return true;
}

bool Devices::Apply(const TextEvent& event) {
  if (!caret) return true;
  // Finished text ends the composition, so it is cleared.
  composition = event.composing ? event.text : "";
  if (!event.composing) typed_text += event.text;
  return true;
}

bool Devices::SetKey(Key key, bool down) {
  ButtonState& state = State(key);
  // A release in the same frame as the press is refused, while a repeat of the current state
  // passes.
  if (state.Held() != down && state.ChangedThisFrame()) return false;
  state.Set(down);
  // Repeated down events count as typed too, although `Set` ignores them.
  if (down) typed_keys.set(static_cast<int>(key));
  return true;
}

bool Devices::PutDown(const FingerEvent& event) {
  // Also true when there are no touches. Only a finger that comes down while no other is down acts
  // as the mouse.
  if (std::ranges::all_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; })) {
    // Refused if the button was released in this frame; nothing has been changed by then, so the
    // event can be retried.
    if (!SetKey(Key::MouseLeft, true)) return false;
    first_finger = event.finger;
    pointer = event.position;
  }
  touches.push_back({event.finger, event.position, Vec2(0), TouchPhase::Began});
  return true;
}

// The pointer holds only until `touches` changes.
Touch* Devices::FindTouch(int finger) {
  const auto found = std::ranges::find(touches, finger, &Touch::finger);
  return found == touches.end() ? nullptr : &*found;
}

}  // namespace engine
