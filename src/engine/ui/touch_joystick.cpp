/*
 * Turns the holder's position into a vector from the ring's centre, shown by the knob and passed
 * to SetValue, and puts base and knob back on release.
 */
#include "engine/ui/touch_joystick.h"

#include "engine/prelude.h"
#include "engine/ui/rect.h"

namespace engine::ui {

ENGINE_REGISTER(TouchJoystick);

void TouchJoystick::Describe(Type<TouchJoystick>& type) {
  type.Base<TouchArea>();
  type.Field("base", &TouchJoystick::base).Required();
  type.Field("knob", &TouchJoystick::knob).Required();
  type.Field("follows_press", &TouchJoystick::follows_press);
  type.Field("dead_zone", &TouchJoystick::dead_zone);
}

Vec2 TouchJoystick::FromCenter(const PointerEvent& event) const {
  return base->ScreenToLocal(event.position) - base->LocalArea().Center();
}

void TouchJoystick::OnGrab(const PointerEvent& event) {
  // Saved even if the base stays put, since OnLetGo restores it in both cases.
  rest_position_ = base->AnchoredPosition();
  if (follows_press) base->SetAnchoredPosition(rest_position_ + FromCenter(event));
  OnMove(event);
}

void TouchJoystick::OnMove(const PointerEvent& event) {
  const float radius = base->Size().x / 2;
  const Vec2 offset = ClampLength(FromCenter(event), radius);
  knob->SetAnchoredPosition(offset);
  // With a radius of 50 and a dead zone of 0.1, an offset of 4 gives zero, 30 gives a length of
  // 0.6, and 80 is clamped to 50 and gives 1.
  SetValue(Length(offset) > dead_zone * radius ? offset / radius : Vec2(0));
}

void TouchJoystick::OnLetGo() {
  SetValue(Vec2(0));
  knob->SetAnchoredPosition(Vec2(0));
  base->SetAnchoredPosition(rest_position_);
}

}  // namespace engine::ui
