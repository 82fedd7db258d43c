#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"
#include "fps/core/events/attempt.h"
#include "fps/core/events/message.h"
#include "fps/core/events/value.h"

namespace Brackfell {

class Hitbox;
class Inventory;

/// Anything with health. It has no behaviour: it holds the events through which the components on and below it talk.
class Entity : public engine::Component {
 public:
  Value<float> Health{100};  ///< 0 is dead.
  Attempt<DamageInfo> ChangeHealth;
  /// Damage that this entity inflicts. With no target, the one on the record's `HitObject` is hit.
  Attempt<DamageInfo, engine::Ref<IDamageable>> DealDamage;
  Value<bool> IsGrounded{true};
  Value<engine::Vec3> Velocity;
  Value<engine::Vec3> LookDirection;
  Message<float> FallImpact;  ///< With the speed of the landing.
  Message<> Death;
  Message<> Respawn;
  std::vector<engine::Ref<Hitbox>> Hitboxes;
  engine::Ref<Brackfell::Inventory> m_Inventory;

  static void Describe(engine::Type<Entity>& type);

  engine::Ref<Brackfell::Inventory> Inventory() const { return m_Inventory; }

 private:
  void OnFirstFrame() override;
};

}  // namespace Brackfell
