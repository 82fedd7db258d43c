#pragma once

#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"

namespace Brackfell {

/// Reports hits to whatever is bound to it, and changes no health itself.
class TriggerHitbox : public engine::Component, public IDamageable {
 public:
  engine::Event<DamageInfo> m_OnDamageEvent;
  engine::Event<float> m_OnSimpleDamageEvent;

  static void Describe(engine::Type<TriggerHitbox>& type);

  void TakeDamage(DamageInfo info) override;
};

}  // namespace Brackfell
