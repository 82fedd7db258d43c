/*
 * Combines the enabled groups from the top of the hierarchy down to one object, starting from full
 * alpha and nothing locked.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/prelude.h"

namespace engine::ui {

ENGINE_REGISTER(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocks_pointer", &CanvasGroup::blocks_pointer);
  type.Field("ignore_parents", &CanvasGroup::ignore_parents);
}

GroupState GroupState::Of(const SceneObject& object) {
  return (object.Parent() ? Of(*object.Parent()) : GroupState()).Below(object);
}

GroupState GroupState::Below(const SceneObject& child) const {
  const Ref<CanvasGroup> group = child.GetComponent<CanvasGroup>();
  if (!group || !group->IsEnabled()) return *this;
  // `ignore_parents` drops what came from above, but the group's own values still apply. Otherwise
  // alphas multiply, so 0.5 under 0.5 gives 0.25, and a flag that is false above stays false.
  const GroupState above = group->ignore_parents ? GroupState() : *this;
  return {above.alpha * std::clamp(group->alpha, 0.0F, 1.0F), above.interactable && group->interactable,
          above.blocks_pointer && group->blocks_pointer};
}

}  // namespace engine::ui
