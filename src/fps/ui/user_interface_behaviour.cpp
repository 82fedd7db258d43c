/*
 * Looks up the manager once, below the widget before above it, and reads the player and inventory
 * through it on each call, so widgets follow a change of player. A missing link gives null.
 */
#include "fps/ui/user_interface_behaviour.h"

#include "engine/prelude.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/inventory.h"
#include "fps/ui/ui_manager.h"

using namespace engine;

namespace Brackfell::UserInterface {

Ref<UIManager> UserInterfaceBehaviour::UIManager() const {
  if (!m_UIManager) m_UIManager = GetComponentInChildren<UserInterface::UIManager>();
  if (!m_UIManager) m_UIManager = GetComponentInParent<UserInterface::UIManager>();
  return m_UIManager;
}

Ref<Player> UserInterfaceBehaviour::Player() const { return UIManager() ? UIManager()->Player() : nullptr; }

Ref<Inventory> UserInterfaceBehaviour::PlayerStorage() const { return Player() ? Player()->Inventory() : nullptr; }

}  // namespace Brackfell::UserInterface
