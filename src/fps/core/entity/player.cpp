#include "fps/core/entity/player.h"

#include "engine/prelude.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/entity/entity.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(Player);

void Player::Describe(Type<Player>& type) {
  type.Base<Entity>();
  type.Field("m_PlayerCamera", &Player::m_PlayerCamera);
}

void Player::OnCreated() { instance = this; }

// A throw that the end of the scene cuts short would lock the next scene's equipment.
void Player::OnDestroyed() { m_禁用装备切换 = false; }

}  // namespace Brackfell
