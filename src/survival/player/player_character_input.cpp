// PlayerCharacter: keys, joystick and taps.

#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_combat.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_jump.h"
#include "survival_ui/hud/joystick_mobile.h"
#include "survival_ui/hud/player_ui.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

/// Seconds of build mode before a key can confirm it, so that the press that opened it does not.
constexpr float kBuildConfirmDelay = 0.5F;

// The input's second axis becomes depth (z), and height stays zero.
Vec3 OnGround(Vec2 input) { return {input.x, 0, input.y}; }

}  // namespace

void PlayerCharacter::UpdateControls() {
  if (!IsControlsEnabled()) return;

  const Ref<PlayerControls> keys = PlayerControls::Get(player_id);
  const Ref<JoystickMobile> joystick = JoystickMobile::Get();
  const bool uses_joystick = joystick && joystick->IsActiveAndEnabled() && joystick->IsActive();

  controls_move = OnGround(keys->GetMove());
  if (uses_joystick && !character_craft->IsBuildMode()) controls_move += OnGround(joystick->GetDir());
  // Turns the summed input to the camera's facing, so that pushing up moves away from the viewer
  // whichever way the camera looks.
  controls_move = TheCamera::Get()->GetFacingRotation() * controls_move;

  if (!is_busy) HandleActionPresses();
  // is_busy is read again because an action handled just above may already have started work.
  if (!is_busy && keys->IsPressUISelect() && IsReadyToBuild()) character_craft->StartCraftBuilding();

  const bool steers = uses_joystick || keys->IsMoving();
  if (steers || PlayerControlsMouse::Get()->IsDoubleTouch()) StopAutoMove();
  // auto_move is read after the possible stop above, so the order of these two lines matters.
  if (steers || auto_move) CancelBusy();
}

void PlayerCharacter::HandleActionPresses() {
  const Ref<PlayerControls> keys = PlayerControls::Get(player_id);
  if (keys->IsPressAction() && IsReadyToBuild()) {
    character_craft->StartCraftBuilding();
  } else if (keys->IsPressAction()) {
    InteractWithNearest();
  }
  if (keys->IsPressAttack() && character_combat->CanAttack()) Attack();
  if (keys->IsPressJump() && character_jump) character_jump->Jump();
}

void PlayerCharacter::CancelSelection() {
  if (const Ref<PlayerUI> hud = PlayerUI::Get(player_id)) hud->CancelSelection();
}

bool PlayerCharacter::IsReadyToBuild() const {
  return character_craft->IsBuildMode() && character_craft->GetBuildTimer() > kBuildConfirmDelay;
}

void PlayerCharacter::OnClick(Vec3 /*pos*/) {
  // A tap on nothing in particular attacks only in free look, where the camera does the aiming.
  if (IsControlsEnabled() && TheCamera::Get()->IsFreelook()) AttackFront();
}

void PlayerCharacter::OnClickObject(Ref<Selectable> selectable, Vec3 pos) {
  if (!selectable || !IsControlsEnabled()) return;
  // In build mode a tapped object is treated as plain floor, so it is neither selected nor used.
  if (character_craft->IsBuildMode()) {
    OnClickFloor(pos);
    return;
  }

  CancelBusy();
  selectable->Select();
  // Free look comes first and ignores what was tapped; otherwise an object that can be attacked
  // automatically is attacked rather than used.
  if (TheCamera::Get()->IsFreelook()) {
    AttackFront();
  } else if (character_combat->CanAutoAttack(selectable->destruct)) {
    Attack(selectable->destruct);
  } else {
    Interact(selectable, pos);
  }
}

void PlayerCharacter::OnClickFloor(Vec3 pos) {
  if (!IsControlsEnabled()) return;
  // Work is interrupted and the tapped facility forgotten even when tapping the floor does not
  // move the player.
  CancelBusy();
  m_点击设施 = nullptr;
  if (!m_点击地板移动) return;

  if (character_craft->IsBuildMode()) {
    // A tap after a spot was chosen gives up the whole build. The spot itself is chosen on
    // release, in OnMouseRelease.
    if (character_craft->ClickedBuild()) character_craft->CancelCrafting();
  } else if (interact_type == PlayerInteractBehavior::MoveAndInteract) {
    MoveTo(pos);
    const Ref<PlayerUI> hud = PlayerUI::Get(player_id);
    // Remembers the selected slot for the walk; UpdateEndAutoMove hands it to DropItem on arrival.
    // An index of -1 stands for no HUD.
    auto_move_drop = hud ? hud->GetSelectedSlotIndex() : -1;
    auto_move_drop_inventory = hud ? hud->GetSelectedSlotInventory() : nullptr;
  }
}

void PlayerCharacter::OnMouseRelease(Vec3 pos) {
  if (!IsControlsEnabled()) return;
  // Without MoveAndInteract, a spot is accepted only when the player is already within build
  // range.
  if (interact_type == PlayerInteractBehavior::MoveAndInteract || character_craft->IsInBuildRange()) {
    character_craft->TryBuildAt(pos);
  }
}

}  // namespace Thornvale
