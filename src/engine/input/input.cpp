/*
 * Answers input queries from the devices and from named buttons and axes, which an input map or
 * virtual controls feed. `Inject` only queues events; `BeginFrame` applies them in order until one
 * is refused, then works out the named buttons from the keys. Between `BeginPhysicsStep` and
 * `EndPhysicsStep`, queries for down and up answer with the changes collected for that step
 * instead of the frame's.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>

#include "engine/core/time.h"
#include "engine/input/devices.h"
#include "engine/input/input_map.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

struct NamedButton {
  std::vector<Key> keys;
  ButtonState state;
  bool virtual_held = false;
  bool virtual_press_unseen = false;  ///< So that a press and release within one frame still counts.
};

struct NamedAxis {
  AxisBinding binding;
  float virtual_value = 0;
};

Devices devices;
std::deque<InputEvent> queue;
std::unordered_map<Name, NamedButton> buttons;
std::unordered_map<Name, NamedAxis> axes;
bool in_physics_step = false;

bool AnyHeld(const std::vector<Key>& keys) { return std::ranges::any_of(keys, Input::KeyHeld); }

const ButtonState& StateOf(Name button) {
  // An unknown name reads as a released button and adds no entry.
  static const ButtonState kReleased;
  const auto found = buttons.find(button);
  return found == buttons.end() ? kReleased : found->second.state;
}

float Read(const AxisBinding& axis) {
  switch (axis.source) {
    // Gives 1, 0 or -1; opposite keys held together cancel out.
    case AxisSource::Keys: return static_cast<float>(AnyHeld(axis.positive) - AnyHeld(axis.negative));
    case AxisSource::MouseX: return devices.mouse_delta.x;
    case AxisSource::MouseY: return devices.mouse_delta.y;
    case AxisSource::Wheel: return devices.wheel;
  }
  return 0;
}

void UpdateButton(NamedButton& button) {
  // Clears the mark as it reads it, so a virtual press that is already over holds the button for
  // one frame and the next update releases it.
  const bool virtual_pressed = std::exchange(button.virtual_press_unseen, false);
  // Comes before `Set`, whose new changes it would otherwise wipe out.
  button.state.BeginFrame();
  button.state.Set(AnyHeld(button.keys) || button.virtual_held || virtual_pressed);
}

void ForEachState(void (ButtonState::*operation)()) {
  for (ButtonState& key : devices.keys) (key.*operation)();
  for (auto& [name, button] : buttons) (button.state.*operation)();
}

}  // namespace

bool Input::KeyHeld(Key key) { return devices.State(key).Held(); }
bool Input::KeyDown(Key key) { return devices.State(key).ChangesOf(in_physics_step).down; }
bool Input::KeyUp(Key key) { return devices.State(key).ChangesOf(in_physics_step).up; }
bool Input::KeyTyped(Key key) { return devices.typed_keys.test(static_cast<int>(key)); }

// Starts afresh: virtual presses and axis values are dropped too. Of several bindings with one
// name, the last counts.
void Input::UseMap(const InputMap& map) {
  buttons.clear();
  axes.clear();
  for (const ButtonBinding& button : map.buttons) buttons[Name(button.name)].keys = button.keys;
  for (const AxisBinding& axis : map.axes) axes[Name(axis.name)].binding = axis;
}

bool Input::ButtonHeld(Name button) { return StateOf(button).Held(); }
bool Input::ButtonDown(Name button) { return StateOf(button).ChangesOf(in_physics_step).down; }
bool Input::ButtonUp(Name button) { return StateOf(button).ChangesOf(in_physics_step).up; }

float Input::Axis(Name axis) {
  const auto found = axes.find(axis);
  if (found == axes.end()) return 0;
  const auto& [binding, virtual_value] = found->second;
  // A virtual value other than 0 overrides the devices and is not scaled; setting it to 0 hands
  // the axis back to them.
  return virtual_value != 0 ? virtual_value : Read(binding) * binding.scale;
}

void Input::SetVirtualButton(Name button, bool held) {
  // Adds the button if the map has none of that name, so a virtual control works without a
  // binding.
  NamedButton& named = buttons[button];
  // Marks only the change from released to held. The `|=` keeps the mark when the release follows
  // before the next frame.
  named.virtual_press_unseen |= held && !named.virtual_held;
  named.virtual_held = held;
}

// Stays in force until it is set again or the map is replaced.
void Input::SetVirtualAxis(Name axis, float value) { axes[axis].virtual_value = value; }

Vec2 Input::MousePosition() {
  // A locked cursor reads as the middle of the screen, but a mouse that acts as a finger keeps its
  // real position.
  return Screen::CursorLocked() && !devices.mouse_is_finger ? Screen::Size() / 2.0F : devices.pointer;
}

Vec2 Input::MouseDelta() { return devices.mouse_delta; }
float Input::Wheel() { return devices.wheel; }

std::span<const Touch> Input::Touches() { return devices.touches; }
void Input::SetMouseIsFinger(bool is_finger) { devices.mouse_is_finger = is_finger; }

void Input::BeginTextEntry(Vec2 caret) { devices.caret = caret; }

// With no caret, later text events are ignored. Text already typed in this frame stays readable.
void Input::EndTextEntry() {
  devices.caret.reset();
  devices.composition.clear();
}

std::optional<Vec2> Input::TextEntryCaret() { return devices.caret; }
const std::string& Input::TypedText() { return devices.typed_text; }
const std::string& Input::Composition() { return devices.composition; }

void Input::Inject(InputEvent event) { queue.push_back(std::move(event)); }

void Input::BeginFrame() {
  // Clears the last frame's changes first; they would otherwise make the devices refuse events
  // again. A refused event stays at the front, and those behind it wait too, which keeps their
  // order.
  devices.BeginFrame();
  while (!queue.empty() && devices.TryApply(queue.front())) queue.pop_front();
  // Must follow the events, since it reads the keys they have just changed.
  for (auto& [name, button] : buttons) UpdateButton(button);
  // Otherwise the click that closes a pause menu would reach the first physics step after it.
  if (Time::Scale() == 0) ForEachState(&ButtonState::HideFromPhysics);
}

void Input::BeginPhysicsStep() {
  // Hands over the changes since the last step. With two steps in a frame only the first sees a
  // press; with none, the press waits for a later frame.
  ForEachState(&ButtonState::BeginPhysicsStep);
  in_physics_step = true;
}

void Input::EndPhysicsStep() { in_physics_step = false; }

}  // namespace engine
