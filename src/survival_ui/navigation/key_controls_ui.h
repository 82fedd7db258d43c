#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale {

class UISlot;
class UISlotPanel;

/// Moves one player's focus through the slot panels while the controls are in gamepad mode.
class KeyControlsUI : public engine::Component {
 public:
  int player_id = 0;
  /// The panels that are entered from nowhere, by direction; any may be empty.
  engine::Ref<UISlotPanel> default_top;
  engine::Ref<UISlotPanel> default_down;
  engine::Ref<UISlotPanel> default_left;
  engine::Ref<UISlotPanel> default_right;

  static void Describe(engine::Type<KeyControlsUI>& type);
  static engine::Ref<KeyControlsUI> Get(int player_id = 0);
  static const std::vector<engine::Ref<KeyControlsUI>>& GetAll() { return controls_ui_list.All(); }

  static bool IsLeft(engine::Vec2 dir) { return dir.x < -kDeadZone; }
  static bool IsRight(engine::Vec2 dir) { return dir.x > kDeadZone; }
  static bool IsUp(engine::Vec2 dir) { return dir.y > kDeadZone; }
  static bool IsDown(engine::Vec2 dir) { return dir.y < -kDeadZone; }

  void Navigate(engine::Vec2 dir);
  /// Follows the selected slot's link in that direction, or else steps through the panel.
  void Navigate(engine::Ref<UISlotPanel> panel, engine::Vec2 dir);
  void NavigateTo(engine::Ref<UISlot> slot, engine::Vec2 dir);
  void NavigateAuto(engine::Ref<UISlotPanel> panel, engine::Vec2 dir);
  void StopNavigate();

  void OnPressSelect();
  void OnPressUse();
  void OnPressCancel();
  void OnPressAttack();

  engine::Ref<UISlotPanel> GetFocusedPanel() const;
  engine::Ref<UISlot> GetSelectedSlot() const;
  /// -1 if no panel has the focus.
  int GetSelectedIndex() const;
  bool IsActionSelector() const;
  /// While it is true, the player's action keys belong to the interface.
  bool IsPanelFocus() const;
  bool IsPanelFocusItem() const;
  bool IsGamePad() const;

 private:
  static constexpr float kDeadZone = 0.1f;

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

  std::vector<engine::Ref<UISlot>> passed_slots;  ///< Those that the present step has gone through.

  static inline engine::Instances<KeyControlsUI> controls_ui_list;
};

}  // namespace Thornvale
