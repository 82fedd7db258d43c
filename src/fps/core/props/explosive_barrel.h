#pragma once

#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"

namespace Brackfell {

class DamageDealerObject;

/// Blows up once it has taken enough damage.
class ExplosiveBarrel : public engine::Component, public IDamageable {
 public:
  float m_Health = 100;
  engine::Ref<DamageDealerObject> m_Explosion;

  static void Describe(engine::Type<ExplosiveBarrel>& type);

  void TakeDamage(DamageInfo info) override;

 private:
  bool m_Exploded = false;
};

}  // namespace Brackfell
