#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/name.h"
#include "engine/input/input_event.h"
#include "engine/input/key.h"
#include "engine/math/math.h"

namespace engine {

struct InputMap;

enum class TouchPhase { Began, Moved, Still, Ended };

/// One finger during this frame. It is still listed, as `Ended`, in the frame in which it is lifted.
struct Touch {
  int finger = 0;  ///< The same for as long as the finger is down.
  Vec2 position;
  Vec2 delta;  ///< Movement during this frame.
  TouchPhase phase = TouchPhase::Began;
};

/// The keyboard, mouse and touch screen as of this frame. Positions are pixels from the bottom left.
///
/// "Down" and "up" are true for one frame. Inside a physics hook they are true for exactly one step instead, however
/// many steps the frame has. A press is always held for at least one frame.
class Input {
 public:
  /// Keys and mouse buttons. The first finger also counts as `Key::MouseLeft`.
  static bool KeyHeld(Key key);
  static bool KeyDown(Key key);
  static bool KeyUp(Key key);
  /// Went down or auto-repeated this frame: for editing text.
  static bool KeyTyped(Key key);

  static void UseMap(const InputMap& map);
  /// Buttons and axes by the names that the input map gives them. An unknown name reads as released, or 0.
  static bool ButtonHeld(Name button);
  static bool ButtonDown(Name button);
  static bool ButtonUp(Name button);
  /// Not smoothed: keys give -1, 0 or 1, the mouse and the wheel this frame's movement times the axis's scale.
  static float Axis(Name axis);

  /// On-screen controls feed named buttons and axes through these. A value stands until it is set again; a button
  /// changes with the next frame.
  static void SetVirtualButton(Name button, bool held);
  static void SetVirtualAxis(Name axis, float value);

  /// Where the mouse or the first finger is, or last was. The middle of the screen under cursor lock.
  static Vec2 MousePosition();
  static Vec2 MouseDelta();
  /// Notches turned this frame; positive is away from the player.
  static float Wheel();

  /// The fingers, in the order in which they came down.
  static std::span<const Touch> Touches();
  /// Makes the mouse a finger while its left button is held, as on a phone.
  static void SetMouseIsFinger(bool is_finger);

  /// Text arrives, and the input method composes, only between these two. `caret` places the method's candidates.
  static void BeginTextEntry(Vec2 caret);
  static void EndTextEntry();
  /// The caret while text is being entered.
  static std::optional<Vec2> TextEntryCaret();
  /// The UTF-8 text typed this frame.
  static const std::string& TypedText();
  /// The input method's unfinished text.
  static const std::string& Composition();

  /// Queues an event for the next frame.
  static void Inject(InputEvent event);

  /// For the frame loop: takes in the queued events, and brackets each physics step.
  static void BeginFrame();
  static void BeginPhysicsStep();
  static void EndPhysicsStep();
};

}  // namespace engine
