#pragma once

#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"

namespace Thornvale {
class ItemData;
}

namespace Brackfell {

class Entity;

/// Base of an explosion or a fire: it waits below an explosive or a barrel until that sets it off.
class DamageDealerObject : public engine::Component {
 public:
  /// A hit by the player, with the damage and penetration of a survival item.
  static DamageInfo PlayerDamage(const Thornvale::ItemData& item, DamageType type, engine::Ref<Entity> source,
                                 engine::Ref<engine::SceneObject> target);

  virtual void ActivateDamage(engine::Ref<Entity> source) = 0;

 protected:
  /// The same, spreading from this object.
  DamageInfo AreaDamage(const Thornvale::ItemData& item, DamageType type, engine::Ref<Entity> source,
                        engine::Ref<engine::SceneObject> target) const;
  /// Lets the enemies within `range` hear it, and blame the player.
  void RaiseAlert(float range) const;
};

}  // namespace Brackfell
