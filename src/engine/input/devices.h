#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/button_state.h"
#include "engine/input/input.h"

namespace engine {

/// The state of the keyboard, mouse and touch screen that a series of events adds up to. `Input` reads from it.
class Devices {
 public:
  std::array<ButtonState, kKeyCount> keys;
  std::bitset<kKeyCount> typed_keys;
  Vec2 pointer;  ///< The mouse or the first finger.
  Vec2 mouse_delta;
  float wheel = 0;
  std::vector<Touch> touches;
  std::optional<Vec2> caret;  ///< Set while text is being entered.
  std::string typed_text;
  std::string composition;
  bool mouse_is_finger = false;

  ButtonState& State(Key key) { return keys[static_cast<int>(key)]; }

  /// Forgets what belonged to the last frame only.
  void BeginFrame();
  /// Refuses an event that would undo a press or release of this frame before anyone saw it; it must wait a frame.
  bool TryApply(const InputEvent& event);

 private:
  bool Apply(const KeyEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const WheelEvent& event);
  bool Apply(const FingerEvent& event);
  bool Apply(const TextEvent& event);

  bool SetKey(Key key, bool down);
  bool PutDown(const FingerEvent& event);
  Touch* FindTouch(int finger);

  Vec2 mouse_position;
  std::optional<int> first_finger;
};

}  // namespace engine
