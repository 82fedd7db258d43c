#pragma once

#include <string>
#include <variant>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace engine {

/// A key or mouse button went down or up. Going down again while held is the keyboard's auto-repeat.
struct KeyEvent {
  Key key = Key::None;
  bool down = false;
};

/// The mouse moved. Pixels, from the bottom left; under cursor lock only `delta` changes.
struct MouseMoveEvent {
  Vec2 position;
  Vec2 delta;
};

/// The wheel turned; positive is away from the player.
struct WheelEvent {
  float notches = 0;
};

/// A finger is on the screen at `position`, or was lifted there.
struct FingerEvent {
  int finger = 0;
  Vec2 position;
  bool down = false;
};

/// Text was typed (UTF-8), or the input method's unfinished text changed.
struct TextEvent {
  std::string text;
  bool composing = false;
};

/// Something the player did, as a window or a test reports it.
using InputEvent = std::variant<KeyEvent, MouseMoveEvent, WheelEvent, FingerEvent, TextEvent>;

}  // namespace engine
