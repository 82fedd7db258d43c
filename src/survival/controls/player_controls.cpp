/*
 * Polls the keyboard and, when linked and switched on, the gamepad hooks into one frame state that
 * the getters hand out. OnFrame builds the axes first, then the key presses, and lays the
 * gamepad's presses over those. Creation and destruction maintain the static list that
 * IsAnyGamePad searches, so controls stay in it while they are disabled.
 */
#include "survival/controls/player_controls.h"

#include "engine/input/input.h"
#include "engine/prelude.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kMovingThreshold = 0.1F;

float AxisOf(Key negative, Key positive) {
  // Holding both keys gives 0.
  return (Input::KeyHeld(positive) ? 1.0F : 0.0F) - (Input::KeyHeld(negative) ? 1.0F : 0.0F);
}

}  // namespace

ENGINE_REGISTER(PlayerControls);
ENGINE_REGISTER(PlayerControlsGamepad);

void PlayerControls::Describe(Type<PlayerControls>& type) {
  type.Order(kInputOrder);
  type.Field("player_id", &PlayerControls::player_id);
  type.Field("action_key", &PlayerControls::action_key);
  type.Field("attack_key", &PlayerControls::attack_key);
  type.Field("jump_key", &PlayerControls::jump_key);
  type.Field("cam_rotate_left", &PlayerControls::cam_rotate_left);
  type.Field("cam_rotate_right", &PlayerControls::cam_rotate_right);
  type.Field("craft_key", &PlayerControls::craft_key);
  type.Field("ui_select", &PlayerControls::ui_select);
  type.Field("ui_use", &PlayerControls::ui_use);
  type.Field("ui_cancel", &PlayerControls::ui_cancel);
  type.Field("menu_accept", &PlayerControls::menu_accept);
  type.Field("menu_cancel", &PlayerControls::menu_cancel);
  type.Field("menu_pause", &PlayerControls::menu_pause);
}

void PlayerControlsGamepad::Describe(Type<PlayerControlsGamepad>& type) {
  type.Field("player_id", &PlayerControlsGamepad::player_id);
}

bool PlayerControls::IsAnyGamePad() {
  return static_cast<bool>(controls.First([](Ref<PlayerControls> each) { return each->IsGamePad(); }));
}

bool PlayerControls::IsMoving() const { return Length(frame.move) > kMovingThreshold; }

bool PlayerControls::IsPressedByName(std::string_view key_name) const {
  const auto key = KeyNamed(key_name);
  // This reads Input directly instead of the frame state that OnDisabled clears, so it must check
  // for itself that the controls are active. An unknown name counts as not pressed.
  return key && IsActiveAndEnabled() && Input::KeyDown(*key);
}

void PlayerControls::OnCreated() {
  gamepad_controls = false;
  controls.Add(this);
  // The lowest id wins, and on a tie the controls created earlier stay first.
  if (!control_first || player_id < control_first->player_id) control_first = this;
}

// Without this the last input read would persist, since a disabled component gets no frames to
// overwrite it. The held flags stay, so a direction held throughout gives no second step.
void PlayerControls::OnDisabled() { frame = {}; }

void PlayerControls::OnDestroyed() { controls.Remove(this); }

void PlayerControls::OnFrame() {
  const bool gamepad = gamepad_linked && gamepad_controls;
  if (gamepad && gamepad_update) gamepad_update();
  // A hook that is not set reads as a centred stick.
  const auto stick = [gamepad](const MoveAction& axis) { return gamepad && axis ? axis() : Vec2(); };

  const Vec2 letters(AxisOf(Key::A, Key::D), AxisOf(Key::S, Key::W));
  const Vec2 arrows(AxisOf(Key::LeftArrow, Key::RightArrow), AxisOf(Key::DownArrow, Key::UpArrow));
  // D and W together give (1, 1), about 1.41 long; shortening it to 1 keeps diagonal movement from
  // being faster.
  frame.move = ClampLength(letters + stick(gamepad_move), 1);
  // The arrows turn the view only in gamepad mode, whether or not a bridge is linked.
  frame.freelook = gamepad_controls ? ClampLength(arrows + stick(gamepad_freelook), 1) : Vec2();
  frame.menu_move = StepOf(letters + arrows + stick(gamepad_menu), menu_moved);
  frame.ui_move = StepOf(arrows + stick(gamepad_dpad), ui_moved);
  // Keys, on-screen buttons and stick add up without a limit, so the sum can exceed 1.
  frame.rotate_cam = AxisOf(cam_rotate_left, cam_rotate_right) + m_旋转控制 + stick(gamepad_camera).x;
  // The order matters: this assigns every press, while ReadGamepadPresses only adds to them, so
  // swapping the two would lose the gamepad's.
  ReadPresses();
  if (gamepad) ReadGamepadPresses();
}

void PlayerControls::ReadPresses() {
  frame.press_action = Input::KeyDown(action_key);
  frame.press_attack = Input::KeyDown(attack_key);
  frame.press_jump = Input::KeyDown(jump_key);
  frame.press_craft = Input::KeyDown(craft_key);
  frame.press_accept = Input::KeyDown(menu_accept);
  frame.press_cancel = Input::KeyDown(menu_cancel);
  frame.press_pause = Input::KeyDown(menu_pause);
  frame.press_ui_select = Input::KeyDown(ui_select);
  frame.press_ui_use = Input::KeyDown(ui_use);
  frame.press_ui_cancel = Input::KeyDown(ui_cancel);
}

void PlayerControls::ReadGamepadPresses() {
  const auto pressed = [](const PressAction& button) { return button && button(); };
  frame.press_action |= pressed(gamepad_action);
  frame.press_attack |= pressed(gamepad_attack);
  frame.press_jump |= pressed(gamepad_jump);
  frame.press_craft |= pressed(gamepad_craft);
  frame.press_pause |= pressed(gamepad_pause);
  frame.press_ui_use |= pressed(gamepad_use);
  // One button accepts and selects, another cancels, in menus and in panels alike, as Return and Backspace do.
  const bool accept = pressed(gamepad_accept);
  frame.press_accept |= accept;
  frame.press_ui_select |= accept;
  const bool cancel = pressed(gamepad_cancel);
  frame.press_cancel |= cancel;
  frame.press_ui_cancel |= cancel;
}

Vec2 PlayerControls::StepOf(Vec2 direction, bool& held) {
  // The exchange stores the new state and returns the old one. A stick at 0.6 yields its direction
  // once, then zero until it has dropped to 0.5 or less; turning from right to up without letting
  // go gives no new step.
  const bool was_held = std::exchange(held, Length(direction) > kStepThreshold);
  return held && !was_held ? direction : Vec2();
}

}  // namespace Thornvale
