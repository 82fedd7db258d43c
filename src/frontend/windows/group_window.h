#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
}

/// Join the group: the window that leads to the players' chat group. The game waits while it is shown.
class L_加群 : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> m_加群按钮;  ///< Join button.

  static void Describe(engine::Type<L_加群>& type);

  /// Join the group, in the browser.
  void f_加群();

 private:
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
};
