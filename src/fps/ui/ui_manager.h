#pragma once

#include <vector>

#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "fps/core/events/activity.h"
#include "fps/core/events/message.h"
#include "fps/core/events/value.h"

class FPS_MobileControl;

namespace engine::ui {
class Canvas;
class Font;
}  // namespace engine::ui

namespace Brackfell {
class Player;
}

namespace Brackfell::UserInterface {

class UI_PlayerDeath;
class UI_PlayerInteraction;
class UserInterfaceBehaviour;

/// The root of a combat scene's HUD: hands the player to the widgets below it, and answers the touch pick-up buttons.
class UIManager : public engine::Component {
 public:
  static inline engine::Ref<UIManager> Instance;

  engine::Ref<UI_PlayerDeath> playerDeath;  ///< Found on first need.
  engine::Ref<UI_PlayerInteraction> uI_PlayerInteraction;
  Value<bool> Dragging;
  Value<bool> DraggingItem;
  Brackfell::Message<> PointerDown;
  Activity OnConsoleOpened;
  bool m_长按拾取 = false;  ///< Hold to pick up: the swap button is down.
  Activity ItemWheel;
  engine::Ref<engine::ui::Canvas> m_Canvas;
  engine::Key m_AutoMoveKey = engine::Key::None;
  engine::Ref<engine::ui::Font> m_MainFont;

  static void Describe(engine::Type<UIManager>& type);

  engine::Ref<Brackfell::Player> Player() const { return player; }
  engine::Ref<engine::ui::Font> MainFont() const { return m_MainFont; }
  engine::Ref<engine::ui::Canvas> Canvas() const { return m_Canvas; }
  static engine::Ref<FPS_MobileControl> fPS_MobileControl();

  /// Reaches the widgets that were below it at the first call, inactive ones too.
  void AttachToPlayer(engine::Ref<Brackfell::Player> newPlayer);

  /// Block: while true, the pointer passes through the HUD.
  void f_屏蔽(bool bo);

  /// Independent display: while true, the HUD and the touch controls are barely visible and take no pointer.
  void f_独立显示(bool bo);

  /// Tap to pick up.
  void f_点击拾取();

  /// Swap equipment: the button goes down, or up.
  void f_交换装备(bool bo) { m_长按拾取 = bo; }

 private:
  void OnCreated() override { Instance = this; }
  void OnFrame() override;

  /// Check interaction.
  void f_检测交互();

  engine::Ref<Brackfell::Player> player;
  std::vector<engine::Ref<UserInterfaceBehaviour>> m_UIBehaviours;
};

}  // namespace Brackfell::UserInterface
