#include "fps/core/input/player_input_pc.h"

#include "data/settings/asset_manager.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "fps/core/entity/player.h"
#include "fps/core/events/activity.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr Key kSuicideKey = Key::K;
constexpr float kLethalDamage = 1000;

void Toggle(Activity& activity) {
  if (activity.Active()) {
    activity.TryStop();
  } else {
    activity.TryStart();
  }
}

}  // namespace

ENGINE_REGISTER(PlayerInput_PC);

void PlayerInput_PC::OnFirstFrame() {
  instance = this;
  if (!AssetManager::m_窗口控制系统()) SetEnabled(false);
}

void PlayerInput_PC::OnFrame() {
  Brackfell::Player& player = *Player();
  if (player.Health.Get() <= 0) return;

  if (player.Pause.Active() || player.ViewLocked.Get()) {
    player.MoveInput.Set(Vec2(0));
    player.LookInput.Set(Vec2(0));
  } else {
    ReadMovement();
    UseEquipment();
    if (Input::KeyDown(kSuicideKey)) player.ChangeHealth.Try({.Delta = -kLethalDamage});
  }
  player.ScrollValue.Set(Brackfell::Player::m_禁用装备切换 ? 0 : Input::Axis("Mouse ScrollWheel"));
}

void PlayerInput_PC::ReadMovement() {
  Brackfell::Player& player = *Player();
  const bool is_pinned = player.Aim.Active() && player.Prone.Active();
  player.MoveInput.Set(is_pinned ? Vec2(0) : Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")));
  player.LookInput.Set(Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")));
  player.Interact.Set(Input::ButtonHeld("Interact"));

  if (Input::ButtonDown("Jump")) player.Jump.TryStart();
  if (!Input::ButtonHeld("Run")) {
    player.Run.ForceStop();
  } else if (player.IsGrounded.Get() && player.MoveInput.Get().y > 0) {
    player.Run.TryStart();
  }
  if (Input::ButtonDown("Crouch")) {
    Toggle(player.Crouch);
  } else if (Input::ButtonDown("Prone")) {
    Toggle(player.Prone);
  }
}

void PlayerInput_PC::UseEquipment() {
  if (!AssetManager::m_窗口控制系统()) return;
  Brackfell::Player& player = *Player();
  if (Input::ButtonDown("Drop") && player.EquippedItem.Get() && !player.Reload.Active() && !player.Healing.Active()) {
    player.DropItem.Try(player.EquippedItem.Get());
    return;
  }
  if (Input::ButtonDown("ChangeUseMode")) player.ChangeUseMode.Try();

  const int use = Input::ButtonHeld("AlternateUse") ? 1 : 0;
  if (Input::ButtonDown("UseEquipment")) {
    player.UseItem.Try(false, use);
  } else if (Input::ButtonHeld("UseEquipment")) {
    player.UseItem.Try(true, use);
  }
  if (Input::ButtonDown("ReloadEquipment")) player.Reload.TryStart();

  if (Input::ButtonHeld("Aim")) {
    player.Aim.TryStart();
    return;
  }
  player.Aim.ForceStop();
  if (Input::ButtonHeld("Heal")) player.Healing.TryStart();
}

}  // namespace Brackfell
