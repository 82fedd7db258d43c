/*
 * Exposes the aura's effect and range to the engine; the class otherwise only maintains the list
 * of auras.
 */
#include "world/effects/bonus_aura.h"

#include "data/assets/bonus_effect_data.h"
#include "engine/prelude.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(BonusAura);

void BonusAura::Describe(Type<BonusAura>& type) {
  type.Field("effect", &BonusAura::effect).Required();
  type.Field("range", &BonusAura::range);
}

}  // namespace Thornvale
