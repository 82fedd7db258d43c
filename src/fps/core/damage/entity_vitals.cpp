/*
 * Describes the fall settings on top of what `GenericVitals` describes; health and regeneration
 * are inherited unchanged.
 */
#include "fps/core/damage/entity_vitals.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EntityVitals);

void EntityVitals::FallImpactModule::Describe(Type<EntityVitals::FallImpactModule>& type) {
  type.Field("Enabled", &EntityVitals::FallImpactModule::Enabled);
  type.Field("MinFallSpeed", &EntityVitals::FallImpactModule::MinFallSpeed);
  type.Field("FatalFallSpeed", &EntityVitals::FallImpactModule::FatalFallSpeed);
}

void EntityVitals::Describe(Type<EntityVitals>& type) {
  // Carries over the base's health and resistance fields and its two bindable methods, which are
  // not repeated here.
  type.Base<GenericVitals>();
  type.Field("m_FallDamage", &EntityVitals::m_FallDamage);
}

}  // namespace Brackfell
