#pragma once

#include "survival_ui/menus/restart_menu.h"

namespace Thornvale {

/// The menu shown after the player's death. Its first child is a text; its parent is a wrapper of its own, which it
/// raises above the rest of the canvas.
class GameOverPanel : public RestartMenu {
 public:
  static engine::Ref<GameOverPanel> Get() { return _instance; }
  /// Also finds a panel that has not been active yet.
  static engine::Ref<GameOverPanel> Instance();

  /// Refresh the survival time.
  void f_刷新生存时间();

 private:
  void OnCreated() override;
  void OnEnabled() override;

  static inline engine::Ref<GameOverPanel> _instance;
};

}  // namespace Thornvale
