/*
 * Registers the weather kinds and their authored fields. The id is not derived from the asset's
 * name here, so it stays as authored.
 */
#include "data/assets/weather_data.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(WeatherData);

void WeatherData::Describe(Type<WeatherData>& type) {
  type.Field("id", &WeatherData::id);
  type.Field("probability", &WeatherData::probability);
  type.Field("effect", &WeatherData::effect);
  type.Field("weather_fx", &WeatherData::weather_fx);
  type.Field("light_mult", &WeatherData::light_mult);
}

}  // namespace Thornvale
