#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine::ui {

/// The base of the joystick and the look pad: the first finger to land on it owns it until lifted, and gives a value.
class TouchArea : public Component, public PressListener, public DragListener {
 public:
  std::string horizontal_axis;  ///< Named axes of `Input` to feed with the value, if any.
  std::string vertical_axis;
  float axis_scale = 1;

  static void Describe(Type<TouchArea>& type);

  /// x to the right and y up; zero while untouched.
  Vec2 Value() const { return value_; }

 protected:
  void SetValue(Vec2 new_value);

 private:
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnMove(const PointerEvent& event) = 0;
  /// When the finger lifts, or the area is switched off. The value is left alone: a stick clears it here, while a pad
  /// keeps the last stroke until the frame is over.
  virtual void OnLetGo() {}

  void OnDisabled() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

  void LetGo();

  std::optional<int> holder_;  ///< The pointer that owns it.
  Vec2 value_;
};

}  // namespace engine::ui
