#pragma once

#include <vector>

#include "engine/ui/pointer_event.h"

namespace engine::ui {

/// The mouse or one finger, as the interface follows it from frame to frame. It sends the listeners their events.
class Pointer {
 public:
  explicit Pointer(int id) { event_.pointer = id; }

  /// Starts a frame: the pointer is now at `position`, over the element `over` or over none.
  void MoveTo(Vec2 position, const Ref<SceneObject>& over);
  void Press(PointerButton button);
  /// Does nothing unless `button` is pressed.
  void Release(PointerButton button);
  void Turn(float notches);
  /// Releases all buttons with no click, and leaves every element.
  void Withdraw();

  /// Whether it is over an element, or has been pressed on one and not released before this frame.
  bool IsOnInterface() const { return on_interface_; }

 private:
  /// One held button.
  struct Hold {
    PointerButton button;
    Vec2 start;
    bool began_on_element = false;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
  };

  PointerEvent EventOf(const Hold& hold) const;
  void Hover(const Ref<SceneObject>& over);
  void Drag(Hold& hold);

  PointerEvent event_;
  std::vector<Ref<SceneObject>> hovered_;  ///< The element under it, and that one's ancestors.
  std::vector<Hold> holds_;
  bool on_interface_ = false;
};

}  // namespace engine::ui
