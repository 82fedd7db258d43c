/*
 * Binds the trigger's signals to names for content, and claims presses or drags only while one of
 * their signals has a listener.
 */
#include "engine/ui/pointer_trigger.h"

#include "engine/prelude.h"

namespace engine::ui {

ENGINE_REGISTER(PointerTrigger);

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
  type.Field("onDown", &PointerTrigger::onDown);
  type.Field("onUp", &PointerTrigger::onUp);
  type.Field("onClick", &PointerTrigger::onClick);
  type.Field("onEnter", &PointerTrigger::onEnter);
  type.Field("onExit", &PointerTrigger::onExit);
  type.Field("onBeginDrag", &PointerTrigger::onBeginDrag);
  type.Field("onDrag", &PointerTrigger::onDrag);
  type.Field("onEndDrag", &PointerTrigger::onEndDrag);
}

// One bound signal claims the whole press: with only `onClick` bound, the down and up events also
// stop here.
bool PointerTrigger::TakesPresses() const {
  return onDown.HasListeners() || onUp.HasListeners() || onClick.HasListeners();
}

bool PointerTrigger::TakesDrags() const {
  return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
}

}  // namespace engine::ui
