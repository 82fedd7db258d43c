/*
 * Turns one SDL event into at most one engine input event. Keys and mouse buttons both become a
 * `KeyEvent`, while pointer and finger positions are converted from SDL's origin at the top left
 * to one at the bottom left with y pointing up. Nothing is remembered between calls; the screen
 * size is read afresh for each position.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include "engine/platform/screen.h"

namespace engine {
namespace {

// Works only while `Key` lists each run in SDL's order without gaps: C lies 2 after A in SDL, so
// it becomes `Key::A` + 2.
Key KeyAfter(Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); }

Key KeyAt(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
  // SDL places 0 after 9, so 0 falls outside this run and has its own case below.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
  switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::None;
  }
}

Key MouseKey(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return Key::MouseLeft;
    case SDL_BUTTON_RIGHT: return Key::MouseRight;
    case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
    default: return Key::None;
  }
}

FingerEvent Finger(const SDL_TouchFingerEvent& touch) {
  // SDL gives finger positions as fractions of the window: y = 0.25 on a screen 800 high becomes
  // 0.75 * 800 = 600. A moving finger counts as down.
  return {static_cast<int>(touch.fingerId), Vec2(touch.x, 1 - touch.y) * Screen::Size(), touch.type != SDL_FINGERUP};
}

}  // namespace

std::optional<InputEvent> TranslateWindowEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return KeyEvent{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return KeyEvent{MouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN};
    case SDL_MOUSEMOTION:
      // Rows run from 0 to height - 1, hence the extra 1: at height 600, row 0 becomes 599 and row
      // 599 becomes 0. A relative motion only changes sign.
      return MouseMoveEvent{Vec2(event.motion.x, Screen::Height() - 1 - event.motion.y),
                            Vec2(event.motion.xrel, -event.motion.yrel)};
    case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return Finger(event.tfinger);
    case SDL_TEXTINPUT: return TextEvent{event.text.text, false};
    case SDL_TEXTEDITING: return TextEvent{event.edit.text, true};
    default: return std::nullopt;
  }
}

}  // namespace engine
