/*
 * Registers the heat component and describes its strength, weight and range under the names that
 * content uses for them.
 */
#include "world/stations/heat_source.h"

#include "engine/prelude.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(HeatSource);

void HeatSource::Describe(Type<HeatSource>& type) {
  type.Field("heat", &HeatSource::heat);
  type.Field("heat_weight", &HeatSource::heat_weight);
  type.Field("heat_range", &HeatSource::heat_range);
}

}  // namespace Thornvale
