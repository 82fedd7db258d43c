/*
 * Shows one action as a button. SetButton stores the action, writes its title and calls Show, and
 * from then on the highlight follows key_hover each frame.
 */
#include "survival_ui/menus/action_selector_button.h"

#include "data/actions/s_action.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ActionSelectorButton);

void ActionSelectorButton::Describe(Type<ActionSelectorButton>& type) {
  type.Base<UISlot>();
  type.Field("title", &ActionSelectorButton::title).Required();
  type.Field("highlight", &ActionSelectorButton::highlight);
}

void ActionSelectorButton::OnCreated() {
  UISlot::OnCreated();
  if (highlight) highlight->SetEnabled(false);
}

void ActionSelectorButton::OnFrame() {
  UISlot::OnFrame();
  if (highlight) highlight->SetEnabled(key_hover);
}

void ActionSelectorButton::SetButton(Ref<SAction> new_action) {
  action = new_action;
  // The action must not be null, since its title is read at once.
  title->text = action->title;
  Show();
}

}  // namespace Thornvale
