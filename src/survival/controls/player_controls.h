#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/tools/component_single_get.h"
#include "engine/input/key.h"
#include "engine/scene/instances.h"

namespace Thornvale {

/// The order of the input readers: before all who poll them.
inline constexpr int kInputOrder = -1;

/// Reads the keyboard into the state of one frame, for others to poll. While its object is inactive it reads as no
/// input, which is how windows keep the player still.
class PlayerControls : public ComponentSingleGet<PlayerControls> {
 public:
  using MoveAction = std::function<engine::Vec2()>;
  using PressAction = std::function<bool()>;

  int player_id = 0;
  engine::Key action_key = engine::Key::Space;
  engine::Key attack_key = engine::Key::LeftShift;
  engine::Key jump_key = engine::Key::LeftControl;
  engine::Key cam_rotate_left = engine::Key::Q;
  engine::Key cam_rotate_right = engine::Key::E;
  engine::Key craft_key = engine::Key::C;
  engine::Key ui_select = engine::Key::Return;
  engine::Key ui_use = engine::Key::RightShift;
  engine::Key ui_cancel = engine::Key::Backspace;
  engine::Key menu_accept = engine::Key::Return;
  engine::Key menu_cancel = engine::Key::Backspace;
  engine::Key menu_pause = engine::Key::Escape;

  // Where a gamepad bridge attaches: once it has linked itself and switched gamepad mode on, its sticks add to the
  // keys and its buttons press as they do. The game ships none, so both switches stay off and the hooks are not
  // called. Gamepad mode is off whenever the controls are created.
  bool gamepad_controls = false;
  bool gamepad_linked = false;
  MoveAction gamepad_move, gamepad_freelook, gamepad_menu, gamepad_dpad, gamepad_camera;
  PressAction gamepad_pause, gamepad_action, gamepad_attack, gamepad_jump;
  PressAction gamepad_craft, gamepad_use, gamepad_accept, gamepad_cancel;
  std::function<void()> gamepad_update;

  float m_旋转控制 = 0;  ///< Rotation control: the on-screen buttons' share of `GetRotateCam`.

  static void Describe(engine::Type<PlayerControls>& type);

  /// The scene's controls, whichever player asks, and also while they are inactive.
  static engine::Ref<PlayerControls> Get(int /*player_id*/ = 0) { return Instance(); }
  /// Those with the lowest player id.
  static engine::Ref<PlayerControls> GetFirst() { return control_first; }
  static const std::vector<engine::Ref<PlayerControls>>& GetAll() { return controls.All(); }
  static bool IsAnyGamePad();
  bool IsGamePad() const { return gamepad_controls; }

  /// At most 1 long.
  engine::Vec2 GetMove() const { return frame.move; }
  bool IsMoving() const;
  engine::Vec2 GetFreelook() const { return frame.freelook; }
  float GetRotateCam() const { return frame.rotate_cam; }

  // Steps, which last for the first frame of a held direction. Menus follow letters and arrows, panels only arrows.

  engine::Vec2 GetMenuMove() const { return frame.menu_move; }
  bool IsMenuPressLeft() const { return frame.menu_move.x < -kStepThreshold; }
  bool IsMenuPressRight() const { return frame.menu_move.x > kStepThreshold; }
  bool IsMenuPressUp() const { return frame.menu_move.y > kStepThreshold; }
  bool IsMenuPressDown() const { return frame.menu_move.y < -kStepThreshold; }
  engine::Vec2 GetUIMove() const { return frame.ui_move; }
  bool IsUIPressLeft() const { return frame.ui_move.x < -kStepThreshold; }
  bool IsUIPressRight() const { return frame.ui_move.x > kStepThreshold; }
  bool IsUIPressUp() const { return frame.ui_move.y > kStepThreshold; }
  bool IsUIPressDown() const { return frame.ui_move.y < -kStepThreshold; }
  bool IsUIPressAny() const { return engine::Length(frame.ui_move) > kStepThreshold; }

  // Whether the key went down this frame.

  bool IsPressAction() const { return frame.press_action; }
  bool IsPressAttack() const { return frame.press_attack; }
  bool IsPressJump() const { return frame.press_jump; }
  bool IsPressCraft() const { return frame.press_craft; }
  bool IsPressMenuAccept() const { return frame.press_accept; }
  bool IsPressMenuCancel() const { return frame.press_cancel; }
  bool IsPressPause() const { return frame.press_pause; }
  bool IsPressUISelect() const { return frame.press_ui_select; }
  bool IsPressUIUse() const { return frame.press_ui_use; }
  bool IsPressUICancel() const { return frame.press_ui_cancel; }
  /// The name is as content writes it.
  bool IsPressedByName(std::string_view key_name) const;

 private:
  static constexpr float kStepThreshold = 0.5F;

  /// All that is read afresh in each frame.
  struct FrameInput {
    engine::Vec2 move;
    engine::Vec2 freelook;
    engine::Vec2 menu_move;
    engine::Vec2 ui_move;
    float rotate_cam = 0;
    bool press_action = false;
    bool press_attack = false;
    bool press_jump = false;
    bool press_craft = false;
    bool press_accept = false;
    bool press_cancel = false;
    bool press_pause = false;
    bool press_ui_select = false;
    bool press_ui_use = false;
    bool press_ui_cancel = false;
  };

  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  void ReadPresses();
  void ReadGamepadPresses();
  /// `direction` in the frame in which it begins, then zero until it has been let go.
  static engine::Vec2 StepOf(engine::Vec2 direction, bool& held);

  FrameInput frame;
  bool menu_moved = false;
  bool ui_moved = false;

  static inline engine::Ref<PlayerControls> control_first;
  static inline engine::Instances<PlayerControls> controls;
};

/// Marks the player that a gamepad bridge would serve.
class PlayerControlsGamepad : public engine::Component {
 public:
  int player_id = 0;

  static void Describe(engine::Type<PlayerControlsGamepad>& type);
};

}  // namespace Thornvale
