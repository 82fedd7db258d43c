/*
 * Fills its slots with the permitted actions, opens at a point in the world and passes the chosen
 * action to the subclass's OnClickAction. Pointer clicks and the accept key share that path; the
 * cancel and use keys, and a right click anywhere, close the menu.
 */
#include "survival_ui/menus/action_menu.h"

#include "data/actions/s_action.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival_ui/menus/action_selector_button.h"

using namespace engine;

namespace Thornvale {

void ActionMenu::OnCreated() {
  UISlotPanel::OnCreated();
  animator = GetComponent<Animator>();
  Owner()->SetActive(false);
}

void ActionMenu::OnFirstFrame() {
  PlayerControlsMouse::Get()->onRightClick.Add(this, [this](Vec3) { Hide(false); });
  onClickSlot.Add(this, &ActionMenu::OnClick);
  onPressAccept.Add(this, &ActionMenu::OnAccept);
  onPressCancel.Add(this, &ActionMenu::OnCancel);
  onPressUse.Add(this, &ActionMenu::OnCancel);
}

void ActionMenu::Open(Vec3 position, const std::vector<Ref<SAction>>& actions,
                      const std::function<bool(SAction&)>& allowed) {
  HideSlots();
  size_t used = 0;
  for (const Ref<SAction> action : actions) {
    // Skipped actions take up no slot, so the buttons have no gaps; once the slots run out, the
    // remaining actions are dropped.
    if (used == slots.size() || !action || action->IsAuto() || !allowed(*action)) continue;
    slots[used++].As<ActionSelectorButton>()->SetButton(action);
  }
  Owner()->SetPosition(position);
  selection_index = 0;
  Show(false);
  animator->Restart();
}

void ActionMenu::Hide(bool instant) {
  // Keeps a repeated call from raising onHide and the animator trigger again.
  if (!visible) return;
  UISlotPanel::Hide(instant);
  animator->SetTrigger("Hide");
}

void ActionMenu::OnClick(Ref<UISlot> button) { OnClickAction(button.As<ActionSelectorButton>()->GetAction()); }

void ActionMenu::OnAccept(Ref<UISlot> button) {
  OnClick(button);
  // Accepting by key also gives up the key focus, which a pointer click leaves alone.
  UnfocusAll();
}

void ActionMenu::OnCancel(Ref<UISlot>) { Hide(false); }

}  // namespace Thornvale
