/*
 * Builds the damage records for hits that are credited to the player, and raises the alert that
 * goes with them. AreaDamage starts from PlayerDamage and adds a point and direction measured from
 * this object.
 */
#include "fps/core/projectiles/damage_dealer_object.h"

#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/entity/entity.h"
#include "scenes/enemies/actors/alerts.h"

using namespace engine;

namespace Brackfell {

DamageInfo DamageDealerObject::PlayerDamage(const Thornvale::ItemData& item, DamageType type, Ref<Entity> source,
                                            Ref<SceneObject> target) {
  const auto player = FPS_Player::Instance();
  // Damage is a negative change of health: an item value of 30 gives a Delta of -30. The attacker
  // stays empty while there is no player instance.
  return {.Delta = -static_cast<float>(item.m_伤害),
          .Source = source,
          .DamageType = type,
          .HitObject = target,
          .m_穿透 = static_cast<float>(item.m_伤害穿透),
          .m_攻击者 = player ? player->Owner() : nullptr};
}

DamageInfo DamageDealerObject::AreaDamage(const Thornvale::ItemData& item, DamageType type, Ref<Entity> source,
                                          Ref<SceneObject> target) const {
  DamageInfo damage = PlayerDamage(item, type, source, target);
  damage.HitPoint = Position();
  // The direction points outwards, from this object to the target's position.
  damage.HitDirection = Normalized(target->Position() - Position());
  return damage;
}

void DamageDealerObject::RaiseAlert(float range) const {
  Mirelock::Alerts::Broadcast(Position(), range, true, FPS_Player::actor, true);
}

}  // namespace Brackfell
