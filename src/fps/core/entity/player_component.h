#pragma once

#include "fps/core/entity/entity_component.h"
#include "fps/core/entity/player.h"

namespace Brackfell {

/// Base of the components of the player.
class PlayerComponent : public EntityComponent {
 public:
  engine::Ref<Brackfell::Player> Player() const { return FindHub(m_Player); }

 private:
  mutable engine::Ref<Brackfell::Player> m_Player;
};

}  // namespace Brackfell
