/*
 * Gives an area to the first pointer pressed on it and passes that pointer's events to the derived
 * class. Down, drag and up lead to OnGrab, OnMove and OnLetGo, which may answer through SetValue.
 * SetValue forwards a changed value to the virtual axes.
 */
#include "engine/ui/touch_area.h"

#include "engine/input/input.h"
#include "engine/prelude.h"

namespace engine::ui {

void TouchArea::Describe(Type<TouchArea>& type) {
  type.Field("horizontal_axis", &TouchArea::horizontal_axis);
  type.Field("vertical_axis", &TouchArea::vertical_axis);
  type.Field("axis_scale", &TouchArea::axis_scale);
}

void TouchArea::SetValue(Vec2 new_value) {
  if (new_value == value_) return;
  value_ = new_value;
  if (!horizontal_axis.empty()) Input::SetVirtualAxis(Name(horizontal_axis), value_.x * axis_scale);
  if (!vertical_axis.empty()) Input::SetVirtualAxis(Name(vertical_axis), value_.y * axis_scale);
}

void TouchArea::OnDisabled() {
  if (holder_) LetGo();
  // Needed after LetGo, because an OnLetGo may leave the value as it is, and the axes would then
  // keep it.
  SetValue(Vec2(0));
}

void TouchArea::OnPointerDown(const PointerEvent& event) {
  if (holder_ || event.button != PointerButton::kLeft) return;
  holder_ = event.pointer;
  OnGrab(event);
}

void TouchArea::OnPointerUp(const PointerEvent& event) {
  if (holder_ == event.pointer && event.button == PointerButton::kLeft) LetGo();
}

void TouchArea::OnDrag(const PointerEvent& event) {
  if (holder_ == event.pointer) OnMove(event);
}

void TouchArea::LetGo() {
  holder_.reset();
  OnLetGo();
}

}  // namespace engine::ui
