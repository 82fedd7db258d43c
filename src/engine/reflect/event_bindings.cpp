/*
 * Calls the bound methods of an event, skipping bindings whose target no longer resolves; an
 * argument stored in the binding wins over the caller's.
 */
#include <algorithm>

#include "engine/core/event.h"
#include "engine/reflect/type_info.h"

namespace engine {

void EventBindings::CallBindings(Argument argument) const {
  // A called method may change `bindings`, which would invalidate a loop over the original.
  const std::vector<Binding> snapshot = bindings;
  for (const Binding& binding : snapshot) {
    Object* target = binding.target.Resolve();
    if (!target) continue;
    const Argument authored(binding.argument);
    binding.method->Call(*target, authored.IsEmpty() ? argument : authored);
  }
}

bool EventBindings::HasLiveBinding() const {
  return std::ranges::any_of(bindings, [](const Binding& binding) { return binding.target != nullptr; });
}

}  // namespace engine
