/*
 * Holds a virtual button for the one pointer that pressed it: press, release and disabling end in
 * SetHolder, which updates the button and then fires the matching event.
 */
#include "engine/ui/touch_button.h"

#include "engine/input/input.h"
#include "engine/prelude.h"

namespace engine::ui {

ENGINE_REGISTER(TouchButton);

void TouchButton::Describe(Type<TouchButton>& type) {
  type.Base<Control>();
  type.Field("button", &TouchButton::button);
  type.Field("onPress", &TouchButton::onPress);
  type.Field("onRelease", &TouchButton::onRelease);
}

void TouchButton::OnDisabled() {
  Control::OnDisabled();
  // The test keeps onRelease from firing for a button that was not held.
  if (holder_) SetHolder(std::nullopt);
}

void TouchButton::OnPointerDown(const PointerEvent& event) {
  if (holder_ || !Accepts(event)) return;
  Control::OnPointerDown(event);
  SetHolder(event.pointer);
}

void TouchButton::OnPointerUp(const PointerEvent& event) {
  // An empty holder_ also differs from the pointer, so a stray release fires nothing.
  if (holder_ != event.pointer || event.button != PointerButton::kLeft) return;
  Control::OnPointerUp(event);
  SetHolder(std::nullopt);
}

void TouchButton::SetHolder(std::optional<int> pointer) {
  holder_ = pointer;
  if (!button.empty()) Input::SetVirtualButton(Name(button), IsHeld());
  (IsHeld() ? onPress : onRelease).Invoke();
}

}  // namespace engine::ui
