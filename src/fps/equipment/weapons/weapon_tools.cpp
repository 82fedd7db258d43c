/*
 * Small helpers that weapons share for wear, impact, aim and effect pools; they keep no state of
 * their own.
 */
#include "fps/equipment/weapons/weapon_tools.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/items/item.h"
#include "fps/core/pools/pooling_manager.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"

using namespace engine;

namespace Brackfell {

void WearDown(const std::shared_ptr<Items::Item>& item) {
  // A missing item, or one flagged m_无耐久, is left as it is.
  if (!item || item->m_无耐久()) return;
  item->f_当前耐久()->AddValue(-1);
  // The check comes after the deduction, so that it sees the new durability.
  if (item == FPS_Player::f_当前武器()) FPS_Player::f_检测武器();
}

void PushBody(const RaycastHit& hit, Vec3 impulse) {
  if (hit.body) hit.body->AddForceAt(impulse, hit.point, ForceMode::kImpulse);
}

Ray FreshAim(const EquipmentItem& weapon) {
  // front() needs a ray to be there, so the handler must return at least one.
  const auto handler = weapon.EHandler();
  return handler->GenerateItemUseRays(weapon.Player(), handler->ItemUseTransform(), 1, 1).front();
}

void CreateEffectPool(Ref<SceneObject> original, int minSize, int maxSize, float lifetime) {
  const auto pools = PoolingManager::Instance();
  // Without a pooling manager no pool is made.
  if (original && pools)
    pools->CreatePool(original, minSize, maxSize, true, PoolingManager::PoolIdOf(original), lifetime);
}

}  // namespace Brackfell
