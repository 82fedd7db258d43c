#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

/// A finger counts as the left button.
enum class PointerButton { kLeft, kRight, kMiddle };

/// What the mouse or one finger did. Positions are pixels from the bottom left.
struct PointerEvent {
  static constexpr int kMouse = -1;

  int pointer = kMouse;  ///< The finger's number, or `kMouse`.
  PointerButton button = PointerButton::kLeft;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  ///< During this frame.
  Vec2 press_position{0, 0};
  float wheel = 0;        ///< Notches.
  Ref<SceneObject> over;  ///< The topmost element under the pointer now, if any.
};

// A component hears the pointer by inheriting these, while it is enabled. An event goes to the nearest object that
// listens for it, from the element under the pointer upwards.

/// Hears presses. `OnPointerUp` goes to the pressed object wherever the pointer is; `OnPointerClick` follows it if the
/// pointer is still over that object. When another object begins a drag, the press ends at once, with no click.
class PressListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  /// When false, presses go on to the parents.
  virtual bool TakesPresses() const { return true; }

 protected:
  ~PressListener() = default;
};

/// Hears the pointer come over and leave its object or any descendant, also while a button is held.
class HoverListener {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverListener() = default;
};

/// Hears a held pointer move, once it has left the place of the press.
class DragListener {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// When false, drags go on to the parents.
  virtual bool TakesDrags() const { return true; }
  /// When true, the drag begins with the least movement.
  virtual bool DragsAtOnce() const { return false; }

 protected:
  ~DragListener() = default;
};

/// Hears the mouse wheel.
class WheelListener {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~WheelListener() = default;
};

}  // namespace engine::ui
