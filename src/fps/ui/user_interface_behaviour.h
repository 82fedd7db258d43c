#pragma once

#include "engine/scene/component.h"

namespace Brackfell {
class Inventory;
class Player;
}  // namespace Brackfell

namespace Brackfell::UserInterface {

class UIManager;

/// Base of the HUD's widgets, which get the player from their manager.
class UserInterfaceBehaviour : public engine::Component {
 public:
  engine::Ref<UserInterface::UIManager> UIManager() const;
  engine::Ref<Brackfell::Player> Player() const;
  engine::Ref<Inventory> PlayerStorage() const;

  /// Every widget hears the first before any hears the second. Both come before the scene's first frame.
  virtual void OnAttachment() {}
  virtual void OnPostAttachment() {}

 private:
  mutable engine::Ref<UserInterface::UIManager> m_UIManager;
};

}  // namespace Brackfell::UserInterface
