/*
 * Passes its object's creation, enabling, disabling and destruction on to events that content can
 * fill, and registers its switches by name for binding.
 */
#include "data/components/custom_trigger.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"

using namespace engine;

ENGINE_REGISTER(CustomTrigger);

void CustomTrigger::Describe(Type<CustomTrigger>& type) {
  type.Field("awake", &CustomTrigger::awake);
  type.Field("onEnable", &CustomTrigger::onEnable);
  type.Field("onDisable", &CustomTrigger::onDisable);
  type.Field("onDestroy", &CustomTrigger::onDestroy);
  type.Method("ActiveToggle", &CustomTrigger::ActiveToggle);
  type.Method("CanvasGroupToggle", &CustomTrigger::CanvasGroupToggle);
  type.Method("测试", &CustomTrigger::测试);
}

// The object's own flag is flipped, not the state that it gets from its parents.
void CustomTrigger::ActiveToggle() { Owner()->SetActive(!Owner()->IsActiveSelf()); }

void CustomTrigger::CanvasGroupToggle() {
  Log::Info("CanvasGroupToggle");
  const Ref<ui::CanvasGroup> group = GetComponent<ui::CanvasGroup>();
  if (!group) return;
  // The pointer flag alone decides the new state, and alpha follows it: a blocking group at alpha
  // 0.5 goes to 0, and the next call brings it to 1.
  group->blocks_pointer = !group->blocks_pointer;
  group->alpha = group->blocks_pointer ? 1 : 0;
}

void CustomTrigger::测试() { Log::Info("{}", Owner()->GetName()); }
