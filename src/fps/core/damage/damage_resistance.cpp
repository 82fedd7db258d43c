/*
 * Looks up the absorbed share by kind of damage. `GenericVitals` multiplies a loss by one minus
 * this share, so the default 0.1 turns -10 into -9.
 */
#include "fps/core/damage/damage_resistance.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

void DamageResistance::Describe(Type<DamageResistance>& type) {
  type.Field("m_GenericResistance", &DamageResistance::m_GenericResistance);
  type.Field("m_CutResistance", &DamageResistance::m_CutResistance);
  type.Field("m_HitResistance", &DamageResistance::m_HitResistance);
  type.Field("m_StabResistance", &DamageResistance::m_StabResistance);
  type.Field("m_BulletResistance", &DamageResistance::m_BulletResistance);
}

float DamageResistance::GetDamageResistance(const DamageInfo& info) const {
  switch (info.DamageType) {
    case DamageType::Generic: return m_GenericResistance;
    case DamageType::Cut: return m_CutResistance;
    case DamageType::Hit: return m_HitResistance;
    case DamageType::Stab: return m_StabResistance;
    case DamageType::Bullet: return m_BulletResistance;
    // Explosion and Fire end here, as would a new kind without its own case, and cost their full
    // delta.
    default: return 0;
  }
}

}  // namespace Brackfell
