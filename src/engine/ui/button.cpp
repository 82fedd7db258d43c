/*
 * Raises `onClick` for a left click of the pointer or a call to `Click`; both require the button
 * to be interactable.
 */
#include "engine/ui/button.h"

#include "engine/prelude.h"

namespace engine::ui {

ENGINE_REGISTER(Button);

void Button::Describe(Type<Button>& type) {
  type.Base<Control>();
  type.Field("onClick", &Button::onClick);
  type.Method("Click", &Button::Click);
}

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) onClick.Invoke();
}

}  // namespace engine::ui
