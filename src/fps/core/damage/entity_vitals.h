#pragma once

#include "fps/core/damage/generic_vitals.h"

namespace Brackfell {

/// The vitals of something that can fall. Landing costs no health in this game, so the settings are only kept.
class EntityVitals : public GenericVitals {
 public:
  /// The speeds, in metres a second, between which a fall would hurt.
  struct FallImpactModule {
    bool Enabled = true;
    float MinFallSpeed = 12;
    float FatalFallSpeed = 30;

    static void Describe(engine::Type<FallImpactModule>& type);
  };

  FallImpactModule m_FallDamage;

  static void Describe(engine::Type<EntityVitals>& type);
};

}  // namespace Brackfell
