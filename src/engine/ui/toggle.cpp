/*
 * Keeps an on/off state and mirrors it in the mark; clicks and code both change it through SetOn.
 */
#include "engine/ui/toggle.h"

#include "engine/prelude.h"

namespace engine::ui {

ENGINE_REGISTER(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>();
  type.Field("is_on", &Toggle::on_);
  type.Field("mark", &Toggle::mark);
  type.Field("onChanged", &Toggle::onChanged);
  type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool is_on) {
  // A listener that sets the same state again causes no second event.
  if (is_on == on_) return;
  on_ = is_on;
  ShowValue();
  onChanged.Invoke(on_);
}

void Toggle::OnCreated() { ShowValue(); }

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (Accepts(event)) SetOn(!on_);
}

void Toggle::ShowValue() {
  if (mark) mark->SetActive(on_);
}

}  // namespace engine::ui
