#pragma once

#include "engine/reflect/describable.h"
#include "fps/core/damage/damage_info.h"

namespace Brackfell {

/// The share of each kind of damage that is absorbed. Nothing resists explosions and fire.
struct DamageResistance {
  float m_GenericResistance = 0.1F;
  float m_CutResistance = 0.1F;
  float m_HitResistance = 0.1F;
  float m_StabResistance = 0.1F;
  float m_BulletResistance = 0.1F;

  static void Describe(engine::Type<DamageResistance>& type);

  float GetDamageResistance(const DamageInfo& info) const;
};

}  // namespace Brackfell
