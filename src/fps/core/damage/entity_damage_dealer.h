#pragma once

#include "fps/core/damage/damage_info.h"
#include "fps/core/entity/entity_component.h"

namespace Brackfell {

/// Delivers the damage that its entity deals.
class EntityDamageDealer : public EntityComponent {
 protected:
  /// Answers whether there was anything to hit.
  virtual bool DealDamage(DamageInfo info, engine::Ref<IDamageable> target);
  virtual void DealDamage(engine::Ref<IDamageable> target, DamageInfo info);

 private:
  void OnFirstFrame() override;
};

}  // namespace Brackfell
