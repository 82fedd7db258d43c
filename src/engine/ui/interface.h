#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class SceneObject;
class TriangleList;
}  // namespace engine

namespace engine::ui {

/// An element under a screen point.
struct Hit {
  Ref<SceneObject> object;
  float distance = 0;  ///< Metres from the camera on a world canvas, 0 on the others.
};

/// All canvases together: ray tests for the game, and the interface's part of the frame.
class Interface {
 public:
  /// Every element that takes the pointer at a screen point, the topmost first.
  static std::vector<Hit> Raycast(Vec2 screen_point);

  /// Whether the mouse or the first finger belongs to the interface this frame: it is over an element, or is held or
  /// just released after a press on one, even one that has gone since. The world ignores such a pointer.
  static bool HasPointer();
  /// The same for one finger.
  static bool HasFinger(int finger);

  /// For the frame loop: after the input is read, and after the late hooks.
  static void DispatchPointers();
  static void LayOut();

  /// Adds everything visible to `overlay`.
  static void Paint(TriangleList& overlay);
};

}  // namespace engine::ui
