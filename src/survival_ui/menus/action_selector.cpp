/*
 * Offers the actions of one object to one player and runs the chosen one. Show records the player,
 * the object and the point, and Hide clears the first two. While open, the frame step closes the
 * menu if the object is gone or out of reach, and otherwise lets a gamepad drive it.
 */
#include "survival_ui/menus/action_selector.h"

#include "data/actions/s_action.h"
#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/player/player_character.h"
#include "survival_ui/kit/player_panel.h"
#include "survival_ui/kit/ui_slot.h"
#include "survival_ui/the_ui.h"
#include "survival_ui/world/face_camera.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ActionSelector);

Ref<ActionSelector> ActionSelector::Get(int player_id) {
  for (const Ref<ActionSelector> menu : GetAll()) {
    // A menu without a player is claimed by whichever player is asked for first; Hide frees it
    // again.
    if (!menu->character) menu->character = PlayerCharacter::Get(player_id);
    if (menu->character && menu->character->player_id == player_id) return menu;
  }
  return nullptr;
}

void ActionSelector::OnCreated() {
  selector_list.Add(this);
  ActionMenu::OnCreated();
}

void ActionSelector::OnFrame() {
  ActionMenu::OnFrame();
  FaceScreen(*Owner());
  if (!visible) return;
  if (!select || IsOutOfReach(*select, interact_pos, character)) {
    Hide(false);
  } else if (PlayerControls::IsAnyGamePad()) {
    FollowGamepad();
  }
}

void ActionSelector::OnDestroyed() {
  ActionMenu::OnDestroyed();
  selector_list.Remove(this);
}

void ActionSelector::FollowGamepad() {
  // Without free look the gamepad steps through focused slots; with it, the action button clicks
  // what lies under the cursor.
  if (!TheCamera::Get()->IsFreelook()) {
    if (!focused) Focus();
    return;
  }
  if (!PlayerControls::Get(IdOf(character))->IsPressAction()) return;
  const std::vector<ui::Hit> hits = TheUI::RaycastAllUI(PlayerControlsMouse::Get()->GetCursorPosition());
  for (const Ref<UISlot> button : slots) {
    if (std::ranges::count(hits, button->Owner(), &ui::Hit::object) > 0) button->ClickSlot();
  }
}

void ActionSelector::Show(Ref<PlayerCharacter> player, Ref<Selectable> object, Vec3 pos) {
  // Repeating the call for the same object and player must not refill the menu or restart its
  // animation.
  if (!player || !object || (visible && object == select && player == character)) return;
  character = player;
  select = object;
  interact_pos = pos;
  Open(pos, object->actions, [&](SAction& action) { return action.CanDoAction(player, object); });
}

void ActionSelector::Hide(bool instant) {
  if (!visible) return;
  // Runs before the fields are cleared, so onHide listeners still find the object and the player
  // set.
  ActionMenu::Hide(instant);
  select = nullptr;
  character = nullptr;
}

void ActionSelector::OnClickAction(Ref<SAction> action) {
  if (!visible || !action || !select || !character) return;
  character->FaceTorward(interact_pos);
  // Asked again, since the conditions may have changed while the menu was open.
  if (action->CanDoAction(character, select)) action->DoAction(character, select);
  Hide(false);
}

}  // namespace Thornvale
